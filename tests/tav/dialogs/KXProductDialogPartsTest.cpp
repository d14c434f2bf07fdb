/*
 * The widgets around the product dialogs are tested here through their public calls, their signals
 * and simulated mouse input: the product preview, the choice of an add-on variant and the choice
 * of a ready-made project. The preview tests share an editor singleton, which gets a new book
 * before each test and has to let go of it afterwards. The project tests write small files into
 * the folders that the list model reads, so a file has to be on disk before its model or dialog is
 * built. A few checks call plain helper functions for sizes, shadows and image margins with fixed
 * numbers.
 */
#include "KXActionRegistry.h"
#include "KXArticle.h"
#include "KXArticleCatalogue.h"
#include "KXModel.h"
#include "KXPageNavigationController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXImageAnalyzerUtil.h"
#include "KXProductPreviewWidget.h"
#include "KXSelectAddOnVariantDialog.h"
#include "KXSelectVbkFileDialog.h"
#include "KXVbkFileListModel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QDialogButtonBox>
#include <QTest>
#include <gtest/gtest.h>

struct PreviewRenderSizeCase
{
    bool cover;
    QSize rendered;
};

void PrintTo(const PreviewRenderSizeCase& c, std::ostream* os)
{
    *os << (c.cover ? "cover" : "inner double page");
}

class PreviewRenderSize : public ::testing::TestWithParam<PreviewRenderSizeCase>
{
};

TEST_P(PreviewRenderSize, LeavesAMarginAroundTheProduct)
{
    // An inner double page gets 98 percent of both sides: 900 becomes 882 and 700 becomes 686. A
    // cover gets a little less, 878 by 683, so its margin is wider.
    EXPECT_EQ(KXProductPreviewWidget::renderSize(QSize(900, 700), GetParam().cover), GetParam().rendered);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PreviewRenderSize,
                         ::testing::Values(PreviewRenderSizeCase{false, QSize(882, 686)}, PreviewRenderSizeCase{true, QSize(878, 683)}));

struct PreviewShadowCase
{
    int freeWidth;
    int first;
    int second;
};

void PrintTo(const PreviewShadowCase& c, std::ostream* os)
{
    *os << "free width " << c.freeWidth;
}

class PreviewShadows : public ::testing::TestWithParam<PreviewShadowCase>
{
};

TEST_P(PreviewShadows, WidenWhenThereIsRoomBesideTheProduct)
{
    const PreviewShadowCase& c = GetParam();
    // For a product 400 wide the two shadows reach 20 and 36 beyond it while 199 is free, and 40
    // and 100 beyond it once 200 is free. The two cases sit directly on either side of that step.
    EXPECT_EQ(KXProductPreviewWidget::shadowWidths(400, c.freeWidth), qMakePair(c.first, c.second));
}

INSTANTIATE_TEST_SUITE_P(Widths, PreviewShadows,
                         ::testing::Values(PreviewShadowCase{199, 420, 436}, PreviewShadowCase{200, 440, 500}));

struct PreviewClickCase
{
    QPointF press;
    QPointF release;
    bool notice;
};

void PrintTo(const PreviewClickCase& c, std::ostream* os)
{
    *os << "press " << c.press.x() << "," << c.press.y() << " release " << c.release.x() << "," << c.release.y();
}

// A 900 x 700 preview of an inner double page of a photo book.
class PreviewOfABook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        book.reset(createPhotoBook(1001, 12));
        editor->setModel(book.get());
        // Index 0 is the cover, so the tests start on an inner double page; the cover test goes
        // back to index 0 itself.
        editor->pageNavigationController()->gotoSceneAtIndex(1);
        preview.resize(900, 700);
        // The registry is shared by the whole process. Advices left from another test would upset
        // the click tests, which compare the complete list.
        KXActionRegistry::instance()->clearAssistantAdvices();
    }
    void TearDown() override
    {
        // The editor outlives this fixture, so it has to drop the model before the book's
        // unique_ptr deletes it.
        editor->setModel(nullptr);
        KXActionRegistry::instance()->clearAssistantAdvices();
    }
    void send(QEvent::Type type, const QPointF& at)
    {
        // Qt reports the buttons held after the event: the left one on a press, none on a release.
        // The same point serves as local, window and screen position.
        QMouseEvent event(type, at, at, at, Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        // sendEvent delivers at once, so the widget has handled the event when send() returns.
        QApplication::sendEvent(&preview, &event);
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    std::unique_ptr<KXModel> book;
    // Declared after the book, the preview is destroyed before it.
    KXProductPreviewWidget preview;
};

static bool showsSomething(const QImage& image)
{
    // Looking at every eighth pixel in both directions is enough for a product that fills most of
    // the picture, though a detail smaller than that can slip through. An empty image has no pixel
    // to visit and gives false.
    for (int y = 0; y < image.height(); y += 8) {
        for (int x = 0; x < image.width(); x += 8) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// A cover of one page shows on both sides.
TEST_F(PreviewOfABook, ACoverOfOnePageShowsOnBothSides)
{
    editor->pageNavigationController()->gotoSceneAtIndex(0);
    const QImage front = preview.currentSceneImage();
    preview.onCoverFrontBackToggleRequested();
    const QImage back = preview.currentSceneImage();
    // The second toggle leads back to the front, so the last image must equal the first one.
    preview.onCoverFrontBackToggleRequested();

    EXPECT_TRUE(showsSomething(front));
    EXPECT_TRUE(showsSomething(back));
    EXPECT_TRUE(preview.showsFront());
    EXPECT_EQ(preview.currentSceneImage(), front);
}

// Every render of the preview uses its rule; a change of the product asks
// for a repaint through the storyboard's signal.
TEST_F(PreviewOfABook, RendersWithItsRuleAndRepaintsWhenTheStoryboardIsAskedTo)
{
    KXScene* scene = editor->currentScene();
    ASSERT_NE(scene, nullptr);
    preview.currentSceneImage();
    EXPECT_EQ(scene->lastRenderingRule(), 0x13841580);
    EXPECT_EQ(KXProductPreviewWidget::renderingRule(), 0x13841580);

    preview.onModelChanged(book.get());
    preview.show();
    // The paint events caused by show() are worked off before the counter is connected, so they
    // cannot be mistaken for the repaint under test.
    QCoreApplication::processEvents();
    int painted = 0;
    // The signal is used as the sign that the widget painted again.
    QObject::connect(&preview, &KXProductPreviewWidget::productRectSizeChanged, [&painted] { ++painted; });
    emit book->updateStoryBoard(scene);
    // A requested repaint waits in the event queue, so the events have to be processed before
    // counting. The number of repaints is not fixed, hence at least one.
    QCoreApplication::processEvents();
    EXPECT_GE(painted, 1);
}

namespace {
struct MarginCase
{
    const char* name;
    int alpha;
    double threshold;
    int offset;
};
}

class ImageMargins : public ::testing::TestWithParam<MarginCase>
{
};

// 10 columns of the given alpha on the left of an opaque image: they count
// as margin while they stay below the threshold.
TEST_P(ImageMargins, CountTheColumnsBelowTheThreshold)
{
    const MarginCase& c = GetParam();
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::black);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 20; ++y)
            image.setPixel(x, y, qRgba(0, 0, 0, c.alpha));
    // The second argument picks the side. With false the ten faint columns on the left are met
    // first; with true the count meets opaque columns at once and stays 0.
    EXPECT_EQ(KXImageAnalyzerUtil::horizontalOffset(image, false, 3, 0, c.threshold), c.offset);
    EXPECT_EQ(KXImageAnalyzerUtil::horizontalOffset(image, true, 3, 0, c.threshold), 0);
    EXPECT_EQ(KXImageAnalyzerUtil::verticalOffset(image, false, 3, 0, c.threshold), 0) << "every row holds the opaque part";
}

// Alpha counts as a share of 255. 100 is about 0.39 and stays below 0.5, so all ten columns are
// margin. 128 is just over 0.5, and 110 is about 0.43 and lies above the lower threshold of 0.4,
// so neither gives a margin.
INSTANTIATE_TEST_SUITE_P(Thresholds, ImageMargins,
                         ::testing::Values(MarginCase{"Transparent", 0, 0.5, 10}, MarginCase{"FaintShadow", 100, 0.5, 10},
                                           MarginCase{"HalfOpaque", 128, 0.5, 0}, MarginCase{"ShadowAboveTheRowThreshold", 110, 0.4, 0}),
                         [](const ::testing::TestParamInfo<MarginCase>& info) { return std::string(info.param.name); });

class PreviewClick : public PreviewOfABook, public ::testing::WithParamInterface<PreviewClickCase>
{
};

TEST_P(PreviewClick, APlainClickOnTheProductSaysItCannotBeEdited)
{
    // The first pair rounds to 450,351 both times and counts as a click. The second release rounds
    // to 452,351, which is a drag. The third pair does not move at all, but 2,2 lies in the margin
    // beside the product, so no advice appears.
    const PreviewClickCase& c = GetParam();
    send(QEvent::MouseButtonPress, c.press);
    send(QEvent::MouseButtonRelease, c.release);
    EXPECT_EQ(KXActionRegistry::instance()->assistantAdvices(), c.notice ? QList<QVariant>{QVariant(70)} : QList<QVariant>{});
}

// Both positions are rounded to whole pixels before they are compared.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PreviewClick,
    ::testing::Values(PreviewClickCase{QPointF(450.4, 350.6), QPointF(450.2, 351.4), true},
                      PreviewClickCase{QPointF(450.4, 350.6), QPointF(452.0, 351.0), false},
                      PreviewClickCase{QPointF(2.0, 2.0), QPointF(2.0, 2.0), false}));

TEST(AddOnVariantDialog, TheEnvelopeHeadlineNamesThePriceOfASet)
{
    KXArticle envelopes(97601, QStringLiteral("Umschläge"), KXArticleClass(0x100000), 1, KXMoney(299));
    KXArticle card(97602, QStringLiteral("Karte"), KXArticleClass(0x8), 1, KXMoney(199));
    KXSelectAddOnVariantDialog dialog(nullptr, envelopes, card);
    const QString headline = dialog.findChild<QLabel*>(QStringLiteral("SelectVariantHeadlineLabel"))->text();
    // The expected price goes through the same formatting call as an amount of its own, so the
    // test does not fix how money is written.
    EXPECT_TRUE(headline.endsWith(QStringLiteral("zum Preis von nur %1 je 10er-Set.").arg(KXMoney(299).fullText(true))))
        << headline.toStdString();
}

// The prices headline over the dialog, the price-list hint beside its
// buttons; only a link that begins with "pricelist" opens the price list.
TEST(AddOnVariantDialog, HasThePricesHeadlineAndThePriceListHintInItsButtonRow)
{
    KXArticle envelopes(97603, QStringLiteral("Umschläge"), KXArticleClass(0x100000), 1, KXMoney(299));
    KXArticle card(97604, QStringLiteral("Karte"), KXArticleClass(0x8), 1, KXMoney(199));
    KXSelectAddOnVariantDialog dialog(nullptr, envelopes, card);
    EXPECT_EQ(dialog.config().kind(), 9);
    ASSERT_NE(dialog.headlineBar(), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("dialogHeadlineTitle"))->text(), QStringLiteral("Farbe wählen"));
    QLabel* row = dialog.buttonRowLabel();
    ASSERT_NE(row, nullptr);
    // The dialog is not shown in this test, so isVisible() would be false. isVisibleTo asks
    // whether the label would appear together with the dialog.
    EXPECT_TRUE(row->isVisibleTo(&dialog));
    EXPECT_TRUE(row->text().contains(QStringLiteral("href=\"pricelist\""))) << row->text().toStdString();
    EXPECT_EQ(row->parentWidget(), dialog.buttonBox()->parentWidget()) << "beside the buttons, not in the main area";

    // The price list itself does not open here.
    QObject::disconnect(&dialog, &KXSelectAddOnVariantDialog::showPriceList, nullptr, nullptr);
    // The spy has to come after the disconnect above, which removes every receiver of this signal
    // and would take the spy with it.
    QSignalSpy opened(&dialog, &KXSelectAddOnVariantDialog::showPriceList);
    for (const char* link : {"pricelist", "pricelist#umschlaege", "Pricelist", "help"})
        emit dialog.linkActivated(QString::fromLatin1(link));
    // "pricelist" and "pricelist#umschlaege" count. "Pricelist" differs in its capital letter and
    // "help" altogether.
    EXPECT_EQ(opened.count(), 2);
}

TEST(AddOnVariantDialog, OkWaitsForAValidVariantAndADoubleClickOnOneAccepts)
{
    KXArticle box(97611, QStringLiteral("Geschenkbox"), KXArticleClass(0x400000000LL), 1, KXMoney(499));
    box.setPriceClass(QStringLiteral("giftbox-test"));
    box.setPossibleVariants({KXArticleVariants(QStringLiteral("color=rot")), KXArticleVariants(QStringLiteral("color=blau"))});
    KXArticle mug(97612, QStringLiteral("Tasse"), KXArticleClass(0x100), 1, KXMoney(1299));
    KXArticleCatalogue::instance()->add(box);
    KXSelectAddOnVariantDialog dialog(nullptr, box, mug);
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->isEnabled());
    // Yellow is not among the box's two variants, red and blue, so choosing it must not unlock the
    // button.
    dialog.setSelectedVariant(KXArticleVariants(QStringLiteral("color=gelb")));
    EXPECT_FALSE(ok->isEnabled());
    dialog.setSelectedVariant(KXArticleVariants(QStringLiteral("color=blau")));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.selectedVariant().value(), QStringLiteral("blau"));

    // A click beside the variants changes nothing; a double click on one accepts.
    EXPECT_FALSE(dialog.checkSelection(QModelIndex()));
    EXPECT_TRUE(ok->isEnabled());
    auto* list = dialog.findChild<QListView*>(QStringLiteral("VariantListView"));
    ASSERT_TRUE(list);
    // The list has no usable item rectangles before it is laid out, so the dialog is shown and its
    // events are processed before asking for one.
    dialog.show();
    QApplication::processEvents();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    ASSERT_FALSE(first.isEmpty());
    // A double click comes after the click of its first press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    // Item views take mouse input on their viewport, and visualRect gives viewport coordinates, so
    // the two fit together without a conversion.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

namespace {
// Ready-made projects in the data folder's "default_vbk/<name>".
QString writeProject(const QString& name, const QString& file, const QByteArray& content)
{
    // The model may look in several folders; the projects go into the last one it names. mkpath
    // also succeeds when the folder is already there.
    const QString folder = KXVbkFileListModel::folders(name).last();
    QDir().mkpath(folder);
    QFile out(folder + QLatin1Char('/') + file);
    out.open(QIODevice::WriteOnly);
    out.write(content);
    // The file is closed, and so fully written, when the local QFile goes out of scope on return.
    // Callers can build a model on it straight away.
    return out.fileName();
}
}

struct ReadyMadeLabelCase
{
    const char* locale;
    const char* names;
    const char* label;
};

void PrintTo(const ReadyMadeLabelCase& c, std::ostream* os)
{
    *os << c.locale << " among " << c.names;
}

class ReadyMadeLabel : public ::testing::TestWithParam<ReadyMadeLabelCase>
{
};

TEST_P(ReadyMadeLabel, TakesTheFirstNameOfTheLanguage)
{
    const ReadyMadeLabelCase& c = GetParam();
    // Each language gets a folder of its own, such as "labels-fr". A shared one would put the
    // files of other cases into the row count.
    const QString name = QStringLiteral("labels-%1").arg(QString::fromLatin1(c.locale));
    writeProject(name, QStringLiteral("a.vbk"),
                 QByteArray("<product><meta><displaynames>") + c.names + "</displaynames></meta></product>");
    KXVbkFileListModel model(name);
    model.setLocaleName(QString::fromLatin1(c.locale));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).toString(), QString::fromUtf8(c.label));
}

// An entry fits when its language begins with the one asked for. "de" therefore takes the earlier
// "de_DE" entry, while "de_DE" passes over the plain "de" entry and takes the second one. Without
// a fitting entry the label is empty and no other language steps in.
INSTANTIATE_TEST_SUITE_P(
    Languages, ReadyMadeLabel,
    ::testing::Values(
        ReadyMadeLabelCase{"de", "<name language='de_DE' value='Herz'/><name language='de' value='Karo'/>", "Herz"},
        ReadyMadeLabelCase{"de_DE", "<name language='de' value='Karo'/><name language='de_DE' value='Herz'/>", "Herz"},
        ReadyMadeLabelCase{"fr", "<name language='de' value='Karo'/>", ""}));

TEST(ReadyMadeProjects, AProjectWithoutPreviewStillListsWithItsLabel)
{
    const QString name = QStringLiteral("previews");
    // This project is written first but expected in row 1, since the rows follow the file names
    // and not the order of writing.
    writeProject(name, QStringLiteral("b-mit.vbk"),
                 "<fotobook imagedir='b-mit_images'><displaynames><n language='de' value='Mit Bild'/></displaynames></fotobook>");
    // The image folder named here is not created, which is what leaves this project without a
    // preview.
    writeProject(name, QStringLiteral("a-ohne.vbk"),
                 "<fotobook imagedir='fehlt'><displaynames><n language='de' value='Ohne Bild'/></displaynames></fotobook>");
    const QString images = KXVbkFileListModel::folders(name).last() + QStringLiteral("/b-mit_images");
    QDir().mkpath(images);
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(images + QStringLiteral("/preview.png"));
    KXVbkFileListModel model(name);
    model.setLocaleName(QStringLiteral("de"));

    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).toString(), QStringLiteral("Ohne Bild"));
    EXPECT_TRUE(model.data(model.index(0), Qt::DecorationRole).value<QPixmap>().isNull());
    // The picture of 400 by 300 comes back at half its size with its proportions kept.
    EXPECT_EQ(model.data(model.index(1), Qt::DecorationRole).value<QPixmap>().size(), QSize(200, 150));
}

// Two playing-card articles with one ready-made project each.
TEST(ReadyMadeChoice, OneProjectIsChosenAcrossTheBoxesAndADeletedOneCannotBe)
{
    QStringList names;
    QStringList files;
    for (int i = 0; i < 2; ++i) {
        KXArticle cards(97901 + i, QStringLiteral("Karten %1").arg(i), KXArticleClass(0x8), 1, KXMoney(999));
        cards.setOrderTxtName(QStringLiteral("Karten Auswahl %1").arg(i));
        KXArticleCatalogue::instance()->add(cards);
        // The order name of an article is also the name of its project folder, so the dialog is
        // given these names to find the files.
        names << cards.orderTxtName();
        files << writeProject(names.last(), QStringLiteral("karo.vbk"), "<fotobook/>");
    }
    KXSelectVbkFileDialog dialog(nullptr, names, QStringLiteral("Dia"));
    const QList<QListView*> boxes = dialog.listViews();
    ASSERT_EQ(boxes.size(), 2);
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    const QModelIndex first = boxes[0]->model()->index(0, 0);
    const QModelIndex second = boxes[1]->model()->index(0, 0);

    // Selecting through the selection model replaces the mouse click, so checkSelection is called
    // by hand with the same index.
    boxes[0]->selectionModel()->select(first, QItemSelectionModel::Select);
    EXPECT_TRUE(dialog.checkSelection(first));
    boxes[1]->selectionModel()->select(second, QItemSelectionModel::Select);
    EXPECT_TRUE(dialog.checkSelection(second));
    // Choosing in the second box has to clear the first, otherwise two projects would be selected
    // at once.
    EXPECT_FALSE(boxes[0]->selectionModel()->hasSelection());
    EXPECT_EQ(dialog.currentSelection().absoluteFilePath(), QFileInfo(files[1]).absoluteFilePath());
    EXPECT_TRUE(ok->isEnabled());

    // The file goes while its row is still listed. The check therefore has to look at the disk
    // again, refuse the row and lock the button.
    QFile::remove(files[0]);
    EXPECT_FALSE(dialog.checkSelection(first));
    EXPECT_FALSE(ok->isEnabled());
}
