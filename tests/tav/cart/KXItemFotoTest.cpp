/*
 * Checks a cart item made from a single photo: its print quality, the name it shows, its change
 * signal, its order XML and the loading of its image. Photos are JPEGs written into a temporary
 * folder, some with an EXIF zoom ratio. The quality and loading tests run over tables of cases.
 * Several tests change process-wide registries and the media loader, so the shared fixture puts
 * these back after each test.
 */
#include "KXAPMStatus.h"
#include "KXExifPhotos.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoStatusRegistry.h"
#include "KXItemFoto.h"
#include "KXMediaLoader.h"
#include "KXOCRBillPosition.h"
#include "KXPlatformIndependent.h"
#include "KXWarningCapture.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The size is width by height and is passed on as given, so 100 x 160 and 160 x 100 are different
// prints. The default class is one of the three a photo item accepts.
KXArticle print(const QSizeF& printSizeInMM, qint64 articleClass = 0x8000)
{
    KXArticle article(5101, QStringLiteral("Abzug"), KXArticleClass(articleClass), 2);
    article.setPrintSizeInMM(printSizeInMM);
    return article;
}

class ItemFoto : public ::testing::Test
{
protected:
    void TearDown() override
    {
        KXMediaLoader::instance()->setAllocationLimit(0);
        // The loading test installs a callback that refers to its local variables, so it must not
        // stay installed once the test body has ended.
        KXPlatformIndependent::instance()->setWaitFunction(nullptr);
        KXFotoStatusRegistry::instance()->clear();
        KXFotoParentChildRelationshipRegistry::instance()->removeAll();
    }
    QString path(const QString& name) const { return myFolder.filePath(name); }
    // The default name gives the same path each time, so a test that needs two photos at once has
    // to name them. A null ratio writes no zoom.
    KXFoto jpeg(const QSize& size, const char* zoomRatio = nullptr, const QString& name = QStringLiteral("p.jpg"))
    {
        return KXFoto(KXExifPhotos::writeZoomedJpeg(path(name), size, zoomRatio));
    }
    QTemporaryDir myFolder;
};
}

// A photo of 1600 x 1000 pixels: 10 pixels per millimetre is good, 5 fair.
struct QualityCase
{
    const char* name;
    QSize photo;
    QSizeF printSizeInMM;
    const char* zoomRatio; // EXIF rational; null: none written
    KXQualityScale expected;
};

class ItemFotoQuality : public ItemFoto, public ::testing::WithParamInterface<QualityCase>
{
};

// The expected values follow from the photo's long side lying along the print's width. 1600 x 1000
// on 80 x 100 has its longer print side in the height, 1000 / 100 = 10 pixels per millimetre,
// which is good; a zoom of 2 leaves 5 and a zoom of 4 leaves 2.5. The portrait photo on 100 x 160
// gets 1000 / 160 = 6.25, which is only fair, because the print is not turned to suit it.
TEST_P(ItemFotoQuality, TheAbsoluteQualityCountsTheRealPixelsOfTheLongerSide)
{
    const KXItemFoto item(jpeg(GetParam().photo, GetParam().zoomRatio));
    EXPECT_EQ(item.absoluteQuality(print(GetParam().printSizeInMM)), int(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Photos, ItemFotoQuality,
    ::testing::Values(QualityCase{"NoZoom", {1600, 1000}, {80, 100}, nullptr, KXQualityScale::Good},
                      QualityCase{"ZeroZoomCountsAsOne", {1600, 1000}, {80, 100}, "0/1", KXQualityScale::Good},
                      QualityCase{"ZoomTwoHalvesTheHeight", {1600, 1000}, {80, 100}, "2/1", KXQualityScale::Fair},
                      QualityCase{"ZoomTwoHalvesTheWidth", {1600, 1000}, {160, 50}, "2/1", KXQualityScale::Fair},
                      QualityCase{"ZoomFour", {1600, 1000}, {80, 100}, "4/1", KXQualityScale::Bad},
                      QualityCase{"PortraitLongSideAlongTheWidth", {1000, 1600}, {160, 100}, nullptr, KXQualityScale::Good},
                      QualityCase{"PrintSizeIsNotTurned", {1000, 1600}, {100, 160}, nullptr, KXQualityScale::Fair}),
    [](const ::testing::TestParamInfo<QualityCase>& info) { return std::string(info.param.name); });

TEST_F(ItemFoto, OnlyPhotoPrintArticlesAreAcceptedAndRated)
{
    const KXItemFoto item(jpeg({1600, 1000}));
    // On 160 x 100 the photo has 1600 / 160 = 10 pixels per millimetre, the full ratio of 1.0.
    // Twice the print size, as in the last check, leaves 5 and so 0.5.
    for (const qint64 printClass : {0x8000, 0x10000, 0x20000}) {
        EXPECT_TRUE(item.acceptArticle(print({160, 100}, printClass)));
        EXPECT_DOUBLE_EQ(item.qualityRatio(print({160, 100}, printClass)), 1.0);
    }
    // Same size but another article class: the ratio drops to 0 although the pixels would suffice.
    const KXArticle book = print({160, 100}, 0x1);
    EXPECT_FALSE(item.acceptArticle(book));
    EXPECT_DOUBLE_EQ(item.qualityRatio(book), 0.0);
    EXPECT_DOUBLE_EQ(item.qualityRatio(print({320, 200})), 0.5);
}

TEST_F(ItemFoto, TheItemIsNamedAfterTheOriginalOfAnEditedCopy)
{
    const KXFoto original = jpeg({30, 20}, nullptr, QStringLiteral("urlaub.jpg"));
    const KXFoto copy = jpeg({30, 20}, nullptr, QStringLiteral("urlaub-bearbeitet.jpg"));
    // The registered relationship is what leads from the copy to the original's name; the item's
    // photo itself remains the copy.
    KXFotoParentChildRelationshipRegistry::instance()->add(original, copy, KXFotoRelationshipRoot);
    const KXItemFoto item(copy);
    EXPECT_EQ(item.visibleDescription(), QStringLiteral("urlaub.jpg"));
    EXPECT_EQ(item.foto(), copy);
    EXPECT_EQ(item.fotos(), KXFotoList{copy});
}

TEST_F(ItemFoto, SettingThePhotoSignalsOnceEvenWhenItIsTheSame)
{
    const KXFoto photo = jpeg({30, 20});
    KXItemFoto item(photo);
    // Attached after construction, so the count covers the setFoto() call alone.
    QSignalSpy changed(&item, &KXItemFoto::changed);
    item.setFoto(photo);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ItemFoto, AutomaticOptimisationFollowsThePhoto)
{
    const KXFoto photo = jpeg({30, 20});
    const KXItemFoto item(photo);
    EXPECT_TRUE(item.allowABK());
    // The item already exists when the status changes, so allowABK() has to ask the registry at
    // each call and not keep an answer from construction.
    KXFotoStatusRegistry::instance()->setAboProhibited(photo, true);
    EXPECT_FALSE(item.allowABK());
}

TEST_F(ItemFoto, TheOrderCalculationPositionIsAChildOfTheGivenElement)
{
    KXItemFoto item(jpeg({30, 20}));
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("order"));
    document.appendChild(parent);
    item.buildXTCIOrderPositionForOrderCalculation(parent, 3, print({100, 150}), 7, KXAPMStatus());
    const QDomElement position = parent.firstChildElement();
    EXPECT_EQ(position.tagName(), QStringLiteral("orderposition"));
    EXPECT_EQ(position.attribute(QStringLiteral("pos")), QStringLiteral("7"));
    EXPECT_EQ(position.attribute(QStringLiteral("quantity")), QStringLiteral("3"));
    // The order declaration gets nothing from the item.
    QDomElement declared = document.createElement(QStringLiteral("orderposition"));
    item.buildXTCI(declared, 3, print({100, 150}), 7, -1, KXOCRBillPosition());
    EXPECT_FALSE(declared.hasAttributes() || declared.hasChildNodes());
}

// Loading a print's photo: waiting for a photo still being made (the
// platform's wait is counted, not slept), then halving the size while the
// memory (the loader's allocation limit) does not suffice.
enum class Appearance { FileThere, NeitherMadeNorWaited, BeingMadeForever, MadeAfterThreePasses };

struct LoadCase
{
    const char* name;
    Appearance appearance;
    qint64 allocationLimit; // bytes; 0 none
    // Expected number of calls to the wait function, 500 milliseconds each.
    int waits;
    bool loaded;
    int scale; // -1: left unwritten
    QString warning;
};

class ItemFotoLoad : public ItemFoto, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(ItemFotoLoad, ThePhotoIsLoadedAsBigAsMemoryAllows)
{
    const LoadCase& c = GetParam();
    // A file is written in the cases where the photo is still being made, too. There the
    // manifestation status and not the file on disk decides whether the photo counts as present.
    const KXFoto photo = c.appearance == Appearance::NeitherMadeNorWaited ? KXFoto(path(QStringLiteral("gone.jpg")))
                                                                           : jpeg({400, 300});
    KXFotoStatusRegistry* status = KXFotoStatusRegistry::instance();
    if (c.appearance == Appearance::BeingMadeForever || c.appearance == Appearance::MadeAfterThreePasses)
        status->setManifestationStatus(photo, KXFotoStatusRegistry::InProgress);
    int waits = 0;
    // Replaces the real wait: twenty passes would otherwise take 10 seconds. In the case that
    // succeeds after waiting, the third call marks the photo as made, so no fourth may follow.
    KXPlatformIndependent::instance()->setWaitFunction([&](int milliseconds) {
        EXPECT_EQ(milliseconds, 500);
        if (++waits == 3 && c.appearance == Appearance::MadeAfterThreePasses)
            status->setManifestationStatus(photo, KXFotoStatusRegistry::Manifested);
    });
    KXMediaLoader::instance()->setAllocationLimit(c.allocationLimit);
    KXItemFoto item(photo);

    KXWarningCapture capture;
    // Starts at -1 so that an output the load never writes can be told from a real scale.
    int scale = -1;
    const QImage image = item.loadImageAsBigAsPossible(&scale);

    EXPECT_EQ(waits, c.waits);
    EXPECT_EQ(!image.isNull(), c.loaded);
    // The size is compared only for a loaded image, as the scale can be -1 otherwise. QSize rounds
    // when divided: 300 / 16 = 18.75 becomes 19, so a sixteenth is 25 x 19.
    if (c.loaded) {
        EXPECT_EQ(image.size(), QSize(400, 300) / c.scale);
    }
    EXPECT_EQ(scale, c.scale);
    // The whole list is compared, so four halvings down to a sixteenth may still give just one
    // warning, with the final scale.
    EXPECT_EQ(capture.warnings(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
}

const QString LOW_MEMORY = QStringLiteral("low memory warning! Using lower resolution of image. Scale=1/%1");

// The limits are image sizes at 4 bytes per pixel. 200 * 150 * 4 = 120000 bytes are too few for
// the full 400 x 300, which needs 480000, but just hold half of it. 25 * 19 * 4 = 1900 bytes hold
// a sixteenth and not an eighth. With 1 byte nothing fits, and the scale ends at 32 with a null
// image.
INSTANTIATE_TEST_SUITE_P(
    Photos, ItemFotoLoad,
    ::testing::Values(
        LoadCase{"FileThereLoadsFullSize", Appearance::FileThere, 0, 0, true, 1, QString()},
        LoadCase{"NeitherMadeNorWaitedIsMissingAtOnce", Appearance::NeitherMadeNorWaited, 0, 0, false, -1,
                 QStringLiteral("foto is missing")},
        LoadCase{"NeverAppearingIsMissingAfterTwentyPasses", Appearance::BeingMadeForever, 0, 20, false, -1,
                 QStringLiteral("foto is missing")},
        LoadCase{"AppearingDuringTheWaitLoads", Appearance::MadeAfterThreePasses, 0, 3, true, 1, QString()},
        LoadCase{"FullSizeFailsHalfSizeLoads", Appearance::FileThere, 200 * 150 * 4, 0, true, 2, LOW_MEMORY.arg(2)},
        LoadCase{"OnlyASixteenthLoads", Appearance::FileThere, 25 * 19 * 4, 0, true, 16, LOW_MEMORY.arg(16)},
        LoadCase{"NothingLoads", Appearance::FileThere, 1, 0, false, 32, LOW_MEMORY.arg(32)}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });
