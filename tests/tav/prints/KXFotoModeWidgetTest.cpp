/*
 * Checks what the photo prints page shows and offers: box entries, help texts, the price line,
 * paper, optimisation and border colour, and the buttons. State reaches the page in several ways
 * here: a class is entered, an article is made current, or a controller signal is emitted
 * directly. Where a test alters the catalogue, it does so before enter(), so that the page takes
 * in the new offer. The last test needs no page and compares the articles of two classes with the
 * page's format table.
 */
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXColorListEditor.h"
#include "KXFotoModeFixture.h"
#include "KXHelpButton.h"
#include "KXLogger.h"
#include "KXArticleList.h"
#include "KXMultiColorConfig.h"
#include "KXMoney.h"
#include "KXPriceListDialogController.h"
#include "KXToolButton.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

using FotoModePage = FotoModeTest;

namespace {
// The texts of a help button's pop-up, title first.
QStringList helpTexts(const KXHelpButton* button)
{
    QStringList texts;
    // A button without a pop-up gives an empty list.
    if (button->contentWidget()) {
        for (const QLabel* label : button->contentWidget()->findChildren<QLabel*>())
            texts << label->text();
    }
    return texts;
}
}

// The aspect-ratio entries follow the chosen format: "Original" for a
// fixed length, and the classic cut named by the ratio the format is
// nearer to (the classic word dropped for posters).
struct RatioCase
{
    const char* name;
    qint64 articleClass;
    double width;
    double height;
    bool variableLength;
    const char* original;
    const char* classic;
};

class AspectRatioTexts : public FotoModeTest, public ::testing::WithParamInterface<RatioCase>
{
};

TEST_P(AspectRatioTexts, FollowTheFormatsRatio)
{
    const RatioCase& ratio = GetParam();
    KXArticle article(7001, QStringLiteral("Testformat"), KXArticleClass(ratio.articleClass), 2, KXMoney(50));
    article.setPrintSizeInMM(QSizeF(ratio.width, ratio.height));
    article.setAllowsVariableWidth(ratio.variableLength);
    // The article joins the catalogue before its class is entered, and is then made current
    // explicitly, since the class may hold other articles.
    KXArticleCatalogue::instance()->add(article);
    enter(ratio.articleClass);

    controller()->setCurrentArticle(article);

    QComboBox* box = page()->cropSelection();
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QString::fromUtf8(ratio.original));
    EXPECT_EQ(box->itemText(1), QString::fromUtf8(ratio.classic));
    // The item data stays 1 and 2 whatever the texts say, so the crop choice does not depend on
    // the wording.
    EXPECT_EQ(box->itemData(0).toInt(), 1);
    EXPECT_EQ(box->itemData(1).toInt(), 2);
    const QStringList help = helpTexts(page()->aspectRatioHelpButton());
    ASSERT_EQ(help.size(), 2);
    EXPECT_TRUE(help.at(1).contains(QString::fromUtf8(ratio.classic)));
}

// 150:100 is 1.5 and 133:100 is 1.33. 170:120 is 17/12, exactly halfway between 4:3 and 3:2, and
// the tie goes to 3:2. 152:102 is about 1.49 and so is also named 3:2, while its variable length
// changes the first entry.
INSTANTIATE_TEST_SUITE_P(
    Formats, AspectRatioTexts,
    ::testing::Values(RatioCase{"Fixed150x100", 0x8000, 150, 100, false, "Original", "Klassisch (ca. 3:2)"},
                      RatioCase{"Fixed133x100", 0x8000, 133, 100, false, "Original", "Klassisch (4:3)"},
                      RatioCase{"HalfwayIs3to2", 0x8000, 170, 120, false, "Original", "Klassisch (ca. 3:2)"},
                      RatioCase{"VariableLength", 0x8000, 152, 102, true, "Original (variable Bildlänge)",
                                "Klassisch (ca. 3:2)"},
                      RatioCase{"PosterRatioAlone", 0x20000, 133, 100, false, "Original", "4:3"}),
    [](const ::testing::TestParamInfo<RatioCase>& info) { return std::string(info.param.name); });

TEST_F(FotoModePage, TheFormatHelpNamesTheFormatFromTheTableAndAnUnknownOneStaysEmpty)
{
    KXArticle article(7002, QStringLiteral("Fotoabzug 13x18"), KXArticleClass(0x8000), 2, KXMoney(29));
    // The bracketed size in this name, not the article's title, finds the entry in the format
    // table; changing it alone further down changes the help.
    article.setOrderTxtName(QStringLiteral("[13x18] Standard"));
    article.setPrintSizeInMM(QSizeF(178, 127));
    article.setAllowsVariableWidth(true);
    controller()->setCurrentArticle(article);
    QStringList help = helpTexts(page()->formatHelpButton());
    ASSERT_EQ(help.size(), 2);
    EXPECT_EQ(help.at(0), QStringLiteral("<b>Was ist das 13er Format?</b>"));
    EXPECT_TRUE(help.at(1).startsWith(QStringLiteral("<div style=\"margin:14px\">Das 13er Format wird von einer ca. "
                                                     "13 cm breiten Rolle Fotopapier produziert.")));
    EXPECT_TRUE(help.at(1).contains(QStringLiteral("21,3 × 13 cm")));

    article.setOrderTxtName(QStringLiteral("[12x12] Standard"));
    controller()->setCurrentArticle(article);
    help = helpTexts(page()->formatHelpButton());
    // The table has no entry for [12x12], so the short name is empty and two blanks remain in the
    // title.
    EXPECT_EQ(help.at(0), QStringLiteral("<b>Was ist das  Format?</b>"));
}

TEST_F(FotoModePage, ThePaperBoxShowsOnlyWhereTheGroupOffersTwoPapers)
{
    KXArticleCatalogue::instance()->setPaperTypes(2, {1, 2});
    // The page takes the group's papers on entering, so each change of the catalogue is followed
    // by another enter().
    enter(0x8000);
    EXPECT_TRUE(page()->isPaperOffered());
    ASSERT_EQ(page()->paperBox()->count(), 2);
    EXPECT_EQ(page()->paperBox()->itemData(1).toInt(), 2);

    // One paper leaves nothing to choose, so the box is not offered; with no paper at all it must
    // also be empty.
    KXArticleCatalogue::instance()->setPaperTypes(2, {1});
    enter(0x8000);
    EXPECT_FALSE(page()->isPaperOffered());
    KXArticleCatalogue::instance()->setPaperTypes(2, {});
    enter(0x8000);
    EXPECT_FALSE(page()->isPaperOffered());
    EXPECT_EQ(page()->paperBox()->count(), 0);
}

TEST_F(FotoModePage, OptimisationAndBorderColourAreOfferedOnlyWhereTheClassHasThem)
{
    enter(0x8000);
    EXPECT_TRUE(page()->isOptimizationOffered());
    enter(0x20000);
    EXPECT_FALSE(page()->isOptimizationOffered());
    EXPECT_FALSE(page()->isBorderColorOffered());

    KXArticle framed(7003, QStringLiteral("Fotoabzug mit Rand"), KXArticleClass(0x8000), 2, KXMoney(20));
    // One article with a border colour is enough for the page to offer it in this class.
    framed.setCanHaveBorderColor(true);
    KXArticleCatalogue::instance()->add(framed);
    enter(0x8000);
    EXPECT_TRUE(page()->isBorderColorOffered());
}

TEST_F(FotoModePage, ABorderColourChangeIsLoggedOnlyWhenTheColourDiffers)
{
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    emit controller()->borderColorStateChanged(true, QColor(QStringLiteral("#000000")));
    EXPECT_TRUE(page()->borderColorEditor()->isEnabled());
    emit controller()->borderColorStateChanged(false, QColor(QStringLiteral("#000000")));
    EXPECT_FALSE(page()->borderColorEditor()->isEnabled());

    QStringList lines;
    for (const auto& call : logged) {
        if (call.at(0).toString().startsWith(QStringLiteral("FotoMode ACTION:borderColorChange")))
            lines << call.at(0).toString();
    }
    // Both signals carry the same colour and yield one line between them; VALUE:1 fits the first
    // signal, the one that enabled the editor.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("FotoMode ACTION:borderColorChange FROM:#000000 TO:")));
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("VALUE:1")));
}

TEST_F(FotoModePage, ThePriceLineShowsTheTextAndAValidPriceMarked)
{
    const KXMoney price(36);
    emit controller()->shortPriceDescriptionChanged(QStringLiteral("3 Fotos"), price);
    EXPECT_EQ(page()->priceText()->text(),
              QStringLiteral("3 Fotos<br>%1<sup>*</sup>").arg(price.fullText(true, false, false)));
    // A default KXMoney is not a valid price: the line break stays, but the amount and the
    // asterisk are left out.
    emit controller()->shortPriceDescriptionChanged(QStringLiteral("3 Fotos"), KXMoney());
    EXPECT_EQ(page()->priceText()->text(), QStringLiteral("3 Fotos<br>"));
    // Without a description the whole line is empty, even though the price is valid.
    emit controller()->shortPriceDescriptionChanged(QString(), price);
    EXPECT_TRUE(page()->priceText()->text().isEmpty());
}

TEST_F(FotoModePage, InDenWarenkorbRaisesTheCart)
{
    QPushButton* button = page()->addToCartButton();
    EXPECT_EQ(button->text(), QStringLiteral("In den Warenkorb"));
    EXPECT_EQ(button->objectName(), QStringLiteral("EnterShopCartButton"));
    EXPECT_EQ(button->property("CreateButtonClass").toString(), QStringLiteral("AddToCartButton"));
    // The click can end in the cart because the fixture created a plain cart mode to change to.
    button->click();
    EXPECT_EQ(KXApplicationController::instance()->currentModeID(), KXProgramModeCart);
}

TEST_F(FotoModePage, OnlyLinksStartingWithPricelistOpenThePriceList)
{
    // The price list dialog is cut off from the signal, so that the accepted links are counted
    // without opening it.
    QObject::disconnect(controller(), &KXFotoModeController::showPriceList, KXPriceListDialogController::instance(),
                        nullptr);
    QSignalSpy opened(controller(), &KXFotoModeController::showPriceList);
    // The comparison respects case, so this link is refused, while further text after the word, as
    // in pricelist#express, is accepted.
    emit page()->priceHelpButton()->linkActivated(QStringLiteral("PriceList"));
    EXPECT_EQ(opened.count(), 0);
    emit page()->priceHelpButton()->linkActivated(QStringLiteral("pricelist"));
    emit page()->priceHelpButton()->linkActivated(QStringLiteral("pricelist#express"));
    EXPECT_EQ(opened.count(), 2);
}

TEST_F(FotoModePage, ObjectNamesForAutomatedTests)
{
    EXPECT_EQ(page()->productEdit()->objectName(), QStringLiteral("formatComboBox"));
    EXPECT_EQ(page()->cropSelection()->objectName(), QStringLiteral("aspectRatioComboBox"));
    EXPECT_EQ(page()->abkButton()->objectName(), QStringLiteral("abkButton"));
    EXPECT_EQ(page()->selectAllBox()->objectName(), QStringLiteral("selectAllCheckBox"));
    EXPECT_EQ(page()->multiColorTestButton(), nullptr);
}

TEST_F(FotoModePage, TheMulticolourTestWritesEveryPhotoInEveryColourScheme)
{
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    // The images are written below the home folder, so HOME points to a temporary one during the
    // call and is set back right after it, before the results are checked.
    qputenv("HOME", home.path().toUtf8());
    addPrints(2);
    enter(0x8000);
    // The set merges configurations that occur in both lists. Equal ones lead to the same file
    // name, so counting them twice would expect too many files.
    QSet<KXMultiColorConfig> configurations;
    for (const KXMultiColorConfig& configuration :
         KXMultiColorConfig::configurations2021() + KXMultiColorConfig::classicalConfigurations())
        configurations.insert(configuration);

    page()->doMultiColorTest();
    qputenv("HOME", previousHome);

    const QDir folder(home.filePath(QStringLiteral("multicolortest2021")));
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 2 * configurations.size());
    // A set has no fixed order, so this is an arbitrary configuration; any will do, as each photo
    // is written in all of them.
    const KXMultiColorConfig first = *configurations.begin();
    for (const KXFoto& foto : {myJpegs.at(0), myJpegs.at(1)}) {
        const QString name =
            foto.filenameHint() + QStringLiteral("-%1-%2.jpg").arg(first.hue()).arg(first.fading());
        // Loading the image proves more than the file's presence, since a damaged or empty file
        // gives a null image.
        EXPECT_FALSE(QImage(folder.filePath(name)).isNull()) << name.toStdString();
    }
}

// Every format of the page's table is offered as a standard and a premium
// print by the bundled catalogue, and the help texts find it.
TEST(PrintFormats, EveryFormatOfTheTableIsAStandardAndAPremiumPrint)
{
    // The order counts too, because the lists are compared as a whole: a format that is missing,
    // doubled or out of place in either class fails.
    const QStringList keys{QStringLiteral("[9x13]"),  QStringLiteral("[10x15]"), QStringLiteral("[11x17]"),
                           QStringLiteral("[13x18]"), QStringLiteral("[15x20]"), QStringLiteral("[20x30]"),
                           QStringLiteral("[30x45]"), QStringLiteral("[40x60]"), QStringLiteral("[50x75]")};
    for (const qint64 articleClass : {qint64(0x8000), qint64(0x10000)}) {
        QStringList found;
        for (const KXArticle& article : KXArticleList::allArticlesInArticleClass(KXArticleClass(articleClass))) {
            found << article.orderTxtHead();
            // An empty short name is the sign that findProperties has no entry for the article's
            // format.
            EXPECT_FALSE(KXFotoModeWidget::findProperties(article).shortName.isEmpty()) << article.articleId();
        }
        EXPECT_EQ(found, keys) << articleClass;
    }
}
