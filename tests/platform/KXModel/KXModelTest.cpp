/*
 * Checks that a product survives the trip to disk and back: the tests build a model in memory,
 * write it with KXModelSaver into a temporary folder, parse it with KXModelLoadController and
 * compare the two models. Further tests cover failing input and backup copies, merging a mixed
 * decoration into areas, spot colour values and the rules for spine text. The article catalogue is
 * one instance shared by the whole process, so an article that a test adds stays there for later
 * tests unless the earlier state is put back.
 */
#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXAreaBackground.h"
#include "KXAreaFoto.h"
#include "KXAreaText.h"
#include "KXArticleCatalogue.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {
// Compares two products level by level, from scenes through pages to areas, pairing elements by
// position. The sizes use ASSERT because the loops index both lists by the count of a. An ASSERT
// in a void helper leaves just this helper; the calling test goes on with its next line.
void expectEqualProducts(const KXModel& a, const KXModel& b)
{
    EXPECT_EQ(a.articleId(), b.articleId());
    EXPECT_EQ(a.title(), b.title());
    EXPECT_EQ(a.projectId(), b.projectId());
    ASSERT_EQ(a.scenes().size(), b.scenes().size());
    for (int s = 0; s < a.scenes().size(); ++s) {
        const auto pagesA = a.scenes().at(s)->pages();
        const auto pagesB = b.scenes().at(s)->pages();
        ASSERT_EQ(pagesA.size(), pagesB.size());
        for (int p = 0; p < pagesA.size(); ++p) {
            EXPECT_EQ(pagesA.at(p)->pageType(), pagesB.at(p)->pageType());
            const auto areasA = pagesA.at(p)->areas();
            const auto areasB = pagesB.at(p)->areas();
            ASSERT_EQ(areasA.size(), areasB.size());
            for (int i = 0; i < areasA.size(); ++i) {
                EXPECT_EQ(areasA.at(i)->areaType(), areasB.at(i)->areaType());
                EXPECT_EQ(areasA.at(i)->rect(), areasB.at(i)->rect());
                EXPECT_EQ(areasA.at(i)->angle(), areasB.at(i)->angle());
                EXPECT_EQ(shownContent(areasA.at(i)), shownContent(areasB.at(i)));
                EXPECT_EQ(areasA.at(i)->decoration(), areasB.at(i)->decoration());
            }
        }
    }
}
}

TEST(ProjectFile, SavedProductIsReadBackEqualInEverySavedProperty)
{
    KXModel model;
    model.setArticleId(1002);
    // Angle brackets, quotes and an ampersand are special in XML, so writing the title unescaped
    // would break the file or change the text.
    model.setTitle(QStringLiteral("Sommer <am> \"See\" & mehr"));
    model.setProjectId(QStringLiteral("p-42"));
    model.setStartDate(QDate(2027, 2, 28));
    KXScene* scene = model.addScene();
    KXPage* left = scene->addPage(2);
    auto* photo = left->addArea<KXAreaFoto>(2);
    // 300/7 is 42.857142..., which has no finite decimal form, so a writer that rounds to a few
    // digits would fail the comparison of the rectangles.
    photo->setRect(QRectF(10.125, 20.5, 300.0 / 7.0, 1e-3));
    photo->setAngle(-15);
    setShownContent(photo, QStringLiteral("/fotos/bild ä.jpg"));
    auto* text = left->addArea<KXAreaText>(32);
    // A line break and two spaces in a row are what XML whitespace handling can reduce to a single
    // space, so this text shows whether they are stored in a form that protects them.
    setShownContent(text, QStringLiteral("Zeile 1\nZeile 2  mit Leerzeichen"));
    KXBorderConfig border;
    border.setIsEnabled(true);
    border.setWidth(KXDistance(25));
    border.setGap(KXDistance(5));
    border.setBorderPosition(KXBorderPositionOutside);
    border.setColor(QColor(10, 20, 30, 128));
    KXShadowConfig shadow;
    shadow.setEnabled(true);
    shadow.setDistance(KXDistance(35));
    shadow.setIntensityInPercent(80);
    text->setDecoration(KXAreaDecoration(border, shadow, 0.75));
    left->setSize(QSizeF(2150.5, 3050));
    // This flips the state instead of setting it, so a single call on a new scene gives the tilted
    // state expected after loading.
    scene->toggleTilt();
    scene->setTiltAngle(-4);
    scene->setSpotColorOnly(true);
    model.addScene()->addPage(4);
    left->backgroundArea()->setFoto(KXFoto(QStringLiteral("/fotos/hintergrund.jpg")), 8);
    left->backgroundArea()->setBackgroundRotation(270);
    photo->setABK(true);
    photo->setABOUsage(3);
    text->setCustomColor(QColor(1, 2, 3));
    text->setSpotColorApplied(true);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.vbk"));
    ASSERT_TRUE(KXModelSaver::save(model, path));
    // The parser hands over the root element and createModel builds the model from it. The
    // unique_ptr takes over the raw pointer, which must be checked before it is dereferenced
    // because createModel can answer null.
    std::unique_ptr<KXModel> loaded(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
    ASSERT_TRUE(loaded);
    expectEqualProducts(model, *loaded);
    // Areas come back in the order they were added, the photo at 0 and the text at 1. The checks
    // that follow add values the helper leaves out, such as page size, tilt, background and start
    // date.
    const KXAreaAbstract* loadedText = loaded->scenes().at(0)->leftPage()->areas().at(1);
    EXPECT_EQ(loadedText->decoration(), text->decoration());
    EXPECT_EQ(loaded->scenes().at(0)->leftPage()->size(), QSizeF(2150.5, 3050));
    EXPECT_TRUE(loaded->scenes().at(0)->isTilted());
    const KXAreaBackground* background = loaded->scenes().at(0)->leftPage()->backgroundArea();
    EXPECT_EQ(background->foto(), KXFoto(QStringLiteral("/fotos/hintergrund.jpg")));
    EXPECT_EQ(background->backgroundRotation(), 270);
    EXPECT_TRUE(loaded->scenes().at(0)->leftPage()->areas().at(0)->abkEnabled());
    EXPECT_TRUE(loadedText->spotColorApplied());
    EXPECT_EQ(loaded->startDate(), QDate(2027, 2, 28));
    // Whatever the product holds survives a second round unchanged.
    EXPECT_EQ(KXModelSaver::toDocument(*loaded).toByteArray(), KXModelSaver::toDocument(model).toByteArray());
}

TEST(AreaDecoration, ValuesMarkedAsDifferingKeepEachAreasOwn)
{
    KXBorderConfig redInside;
    redInside.setColor(Qt::red);
    redInside.setBorderPosition(KXBorderPositionInside);
    KXShadowConfig near;
    near.setDistance(KXDistance(10));
    near.setIntensityInPercent(30);
    KXBorderConfig blueOutside;
    blueOutside.setColor(Qt::blue);
    blueOutside.setBorderPosition(KXBorderPositionOutside);
    KXShadowConfig far;
    far.setDistance(KXDistance(90));
    far.setIntensityInPercent(70);
    KXAreaFoto first, second;
    first.setDecoration(KXAreaDecoration(redInside, near, 1.0));
    second.setDecoration(KXAreaDecoration(blueOutside, far, 1.0));

    // A width chosen for both, everything else shown as "differing".
    KXBorderConfig mixedBorder;
    mixedBorder.setIsEnabled(true);
    mixedBorder.setWidth(KXDistance(40));
    mixedBorder.setBorderPosition(KXBorderPositionMixed);
    mixedBorder.setColor(QColor());
    KXShadowConfig mixedShadow;
    mixedShadow.setDistance(KXDistance::invalid());
    mixedShadow.setIntensityInPercent(-1);
    const KXAreaDecoration mixed(mixedBorder, mixedShadow, 0.5);
    first.applyDecoration(mixed);
    second.applyDecoration(mixed);

    // Each tuple pairs an area with the border and shadow it had before. These supply the expected
    // values for the fields marked as differing; width, enabled state and alpha must equal the
    // mixed decoration instead.
    for (auto [area, border, shadow] : {std::tuple{&first, redInside, near}, std::tuple{&second, blueOutside, far}}) {
        EXPECT_EQ(area->decoration().borderConfig().nominalWidth(), KXDistance(40));
        EXPECT_TRUE(area->decoration().borderConfig().isEnabled());
        EXPECT_EQ(area->decoration().alpha(), 0.5);
        EXPECT_EQ(area->decoration().borderConfig().color(), border.color());
        EXPECT_EQ(area->decoration().borderConfig().borderPosition(), border.borderPosition());
        EXPECT_EQ(area->decoration().shadowConfig().distance(), shadow.distance());
        EXPECT_EQ(area->decoration().shadowConfig().intensityInPercent(), shadow.intensityInPercent());
    }
}

// Two stages can refuse. parseVbkFile gives a null element when the file is absent or not
// well-formed, and createModel gives a null pointer for well-formed XML with a different root
// element.
TEST(ProjectFile, UnreadableFilesAndOtherRootsGiveNoProduct)
{
    QTemporaryDir dir;
    EXPECT_TRUE(KXModelLoadController::parseVbkFile(QFileInfo(dir.filePath(QStringLiteral("none.vbk")))).isNull());
    QFile broken(dir.filePath(QStringLiteral("broken.vbk")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Both elements stay open, so the XML parser must reject the content. Closing the file before
    // parsing makes sure the bytes have been written out.
    broken.write("<product><scene>");
    broken.close();
    EXPECT_TRUE(KXModelLoadController::parseVbkFile(QFileInfo(broken.fileName())).isNull());
    QDomDocument other;
    other.setContent(QStringLiteral("<shopcart/>"));
    EXPECT_EQ(KXModelLoadController::createModel(other.documentElement()), nullptr);
}

TEST(ProjectFile, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    KXModel model;
    model.setTitle(QStringLiteral("alt"));
    const QString path = dir.filePath(QStringLiteral("p.vbk"));
    ASSERT_TRUE(KXModelSaver::save(model, path));
    QString error;
    // Missing folders are not created by save: it returns false and puts a reason into the error
    // string, an argument that callers may leave out.
    EXPECT_FALSE(KXModelSaver::save(model, dir.filePath(QStringLiteral("missing/dir/p.vbk")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
}

// A save over an existing file leaves the earlier content under the same path with a tilde
// appended. The first save has nothing to preserve, so no such file may appear; after the second
// one the copy must still load and carry the first title.
TEST(ProjectFile, SavingKeepsThePreviousFileAsBackupCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.vbk"));
    KXModel model;
    model.setTitle(QStringLiteral("erste"));
    ASSERT_TRUE(KXModelSaver::save(model, path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("~")));
    model.setTitle(QStringLiteral("zweite"));
    ASSERT_TRUE(KXModelSaver::save(model, path));
    std::unique_ptr<KXModel> backup(
        KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path + QStringLiteral("~")))));
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->title(), QStringLiteral("erste"));
}

TEST(ProjectFile, SpotColourIsKeptAndItsDoublePagesFollowTheArticle)
{
    KXArticle book(9451, QStringLiteral("Buch mit Schmuckfarbe"), KXArticleClass(1), 1);
    book.setAvailableSpotColors({KXSpotColor(2), KXSpotColor(8)});
    // The article is registered before the product is saved and loaded, so that its id 9451 can be
    // found in the catalogue together with its two inks.
    KXArticleCatalogue::instance()->add(book);
    KXModel model;
    model.setArticle(book, false);
    model.addScene()->addPage(1);
    model.setSpotColor(KXSpotColor(8));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.vbk"));
    ASSERT_TRUE(KXModelSaver::save(model, path));
    std::unique_ptr<KXModel> loaded(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->spotColor(), KXSpotColor(8));
    EXPECT_TRUE(loaded->scenes().at(0)->isSpotColorAllowed());
    EXPECT_EQ(loaded->allowedSpotColors(true), (QList<KXSpotColor>{KXSpotColor(2), KXSpotColor(8)}));
}

// The four inks by value and name; anything else is no spot colour.
struct InkCase {
    // 0 stands for no ink and is what an unknown name such as "purple" must produce.
    int value;
    const char* name;
};

class SpotColourInk : public ::testing::TestWithParam<InkCase>
{
};

// Builds the ink once from its number and once from its name and expects both to be equal. With
// value 0 both are invalid, and encode gives an empty string instead of the name that was passed
// in.
TEST_P(SpotColourInk, ValueAndNameNameTheSameInk)
{
    const KXSpotColor byValue(GetParam().value);
    const KXSpotColor byName(QString::fromLatin1(GetParam().name));
    EXPECT_EQ(byValue, byName);
    EXPECT_EQ(byValue.isValid(), GetParam().value != 0);
    EXPECT_EQ(byName.value(), GetParam().value);
    EXPECT_EQ(byValue.encode(), GetParam().value ? QString::fromLatin1(GetParam().name) : QString());
}

INSTANTIATE_TEST_SUITE_P(Inks, SpotColourInk,
                         ::testing::Values(InkCase{1, "gold"}, InkCase{2, "silver"}, InkCase{4, "white"},
                                           InkCase{8, "copper"}, InkCase{0, "purple"}, InkCase{0, ""}));

TEST(SpotColourValues, ThreeIsNoInkSixteenTheMetallicOne)
{
    // 3 is the sum of 1 and 2, yet ink values do not combine like flags, so the result is invalid.
    EXPECT_FALSE(KXSpotColor(3).isValid());
    EXPECT_EQ(KXSpotColor(16).name(), QStringLiteral("metallic"));
    EXPECT_EQ(KXSpotColor(QStringLiteral("metallic")).value(), 16);
}

TEST(Catalogue, ReadsTheSpotColoursAndGreyPrintOfArticles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalogue.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<catalogue>"
               "<article id=\"9461\" name=\"Gold\" class=\"0x1\" shippinggroup=\"1\" spotcolors=\"gold purple copper\"/>"
               "<article id=\"9462\" name=\"Grau\" class=\"0x1\" shippinggroup=\"1\" gray=\"1\"/>"
               "</catalogue>");
    file.close();
    // The shared catalogue is copied, replaced by the test file and put back afterwards. Both
    // articles are fetched before the restore, because their ids are looked up in whatever the
    // catalogue holds at that moment.
    KXArticleCatalogue catalogue = *KXArticleCatalogue::instance();
    KXArticleCatalogue::instance()->clear();
    ASSERT_TRUE(KXArticleCatalogue::instance()->load(path));
    const KXArticle coloured = KXArticle::createFromArticleId(9461);
    const KXArticle grey = KXArticle::createFromArticleId(9462);
    *KXArticleCatalogue::instance() = catalogue;

    // The file lists gold, purple and copper. Purple is no known ink and drops out, which leaves 1
    // and 8 in file order.
    EXPECT_EQ(coloured.availableSpotColors(), (QList<KXSpotColor>{KXSpotColor(1), KXSpotColor(8)}));
    EXPECT_FALSE(coloured.productImageFXsAreGray());
    EXPECT_FALSE(grey.spotColorFeatureAvailable());
    EXPECT_TRUE(grey.productImageFXsAreGray());
}

// The text on the spine: any text of a spine page, the cover's text of the
// spine role (also when a cover layout of the class "spine" placed it), the
// text marked as the spine's; a text of that role inside the book is none.
struct SpineTextCase
{
    const char* name;
    // In the cases below 0x40 is a spine page, 1 the cover and 2 an inner page.
    int pageType;
    // Role of the text: 32 is the spine's role, 1 the title's, and 0 is neither of them.
    int textType;
    bool spine;
};

class SpineText : public ::testing::TestWithParam<SpineTextCase>
{
};

// Puts a text and then a photo on a page of the given type. The photo must fail the check even on
// the spine page, where a text passes with role 0.
TEST_P(SpineText, IsKnownByItsPageAndRole)
{
    KXModel product;
    KXPage* page = product.addScene()->addPage(GetParam().pageType);
    auto* text = qobject_cast<KXAreaText*>(page->addArea(KXAreaTypeText));
    text->setTextType(GetParam().textType);
    EXPECT_EQ(product.isSpineText(text), GetParam().spine);
    EXPECT_FALSE(product.isSpineText(page->addArea(KXAreaTypePhoto)));
}

// Role 32 gives true on page type 1 and false on type 2, so page and role count together. The
// lambda supplies the test names, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SpineText,
                         ::testing::Values(SpineTextCase{"SpinePage", 0x40, 0, true},
                                           SpineTextCase{"CoverTextOfTheSpineRole", 1, 32, true},
                                           SpineTextCase{"CoverTitle", 1, 1, false},
                                           SpineTextCase{"InnerPageTextOfTheSpineRole", 2, 32, false}),
                         [](const ::testing::TestParamInfo<SpineTextCase>& info) { return std::string(info.param.name); });

// The same text gives false before setSpineArea and true after it, on a page type where its role
// would not make it the spine's.
TEST(SpineText, TheTextMarkedAsTheSpinesIsOneOnAnyPage)
{
    KXModel product;
    auto* text = qobject_cast<KXAreaText*>(product.addScene()->addPage(2)->addArea(KXAreaTypeText));
    EXPECT_FALSE(product.isSpineText(text));
    product.setSpineArea(text);
    EXPECT_TRUE(product.isSpineText(text));
}
