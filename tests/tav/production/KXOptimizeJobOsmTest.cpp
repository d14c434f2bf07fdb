#include "KXAreaJobFixture.h"
#include "KXAreaOsm.h"
#include "KXDecorationRegistry.h"
#include "KXGPXTrack.h"
#include "KXGPXTrackSelection.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobOsm.h"
#include "KXOsmMapStitcher.h"
#include "KXOsmMercator.h"

#include <QDomElement>
#include <QImage>
#include <QSharedPointer>
#include <gtest/gtest.h>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace osmjob {
const QString SILENT_SERVICE = QStringLiteral("Der Landkartenservice antwortet nicht.");

// A tile map over Cologne on the left page; the map service is scripted.
class TileMapJob : public KXAreaJobFixture
{
protected:
    TileMapJob()
    {
        map = left->addArea<KXAreaOsm>(KXAreaTypeTileMap);
        map->applyGeometry(QRectF(100, 100, 1200, 900), 0);
        map->applyGeoPositionRect(KXGeoPositionRect(KXGeoPosition(51.0, 6.8), KXGeoPosition(50.85, 7.1)));
    }
    ~TileMapJob() override { KXOsmMapStitcher::resetScript(); }

    KXOptimizeJobOsm& job()
    {
        if (!myJob)
            myJob = QSharedPointer<KXOptimizeJobOsm>::create(KXAPMStatus(), nullptr, map, KXProductionRenderingRule());
        return *myJob;
    }

    KXAreaOsm* map = nullptr;

private:
    QSharedPointer<KXOptimizeJobOsm> myJob;
};

struct StitchCase
{
    const char* name;
    int failures;
    bool prepared;
    int attempts;
};

class Stitching : public TileMapJob, public ::testing::WithParamInterface<StitchCase>
{
};
}

using namespace osmjob;

// The service is asked again at once until it answers, at most 1,001 times.
TEST_P(Stitching, AsksTheServiceAgainUntilItAnswers)
{
    KXOsmMapStitcher::scriptStitches(GetParam().failures, QColor(20, 160, 60));

    EXPECT_EQ(job().prepare(&history), GetParam().prepared);

    EXPECT_EQ(KXOsmMapStitcher::scriptedAttempts(), GetParam().attempts);
    EXPECT_EQ(history.toStringList(65536).contains(SILENT_SERVICE), !GetParam().prepared);
    if (GetParam().prepared) {
        ASSERT_EQ(preparedFiles(), QStringList{QStringLiteral("OSM.jpg")});
        const QImage saved(job().fileInPreparationDir().absoluteFilePath());
        ASSERT_FALSE(saved.isNull());
        EXPECT_NEAR(qGreen(saved.pixel(saved.width() / 2, saved.height() / 2)), 160, 8);
        // Its pixels cover the map's 120 mm.
        EXPECT_NEAR(saved.dotsPerMeterX(), saved.width() / 0.12, 50);
    } else {
        EXPECT_TRUE(preparedFiles().isEmpty());
        int orderPartId = 1;
        job().buildXTCI(parent, &orderPartId, KXOCRBillPosition());
        EXPECT_TRUE(parts().isEmpty());
        int partNumber = 1;
        EXPECT_TRUE(job().toOrderTxt(&partNumber, nullptr, nullptr).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(TileMap, Stitching,
                         ::testing::Values(StitchCase{"ServiceNeverAnswers", -1, false, 1001},
                                           StitchCase{"ServiceAnswersTheThirdTime", 2, true, 3}),
                         [](const ::testing::TestParamInfo<StitchCase>& info) { return std::string(info.param.name); });

TEST_F(TileMapJob, ACancelledJobStopsAskingTheServiceAtOnce)
{
    KXOsmMapStitcher::scriptStitches(-1, QColor());
    // Set while the worker prepares: prepare() itself skips a job cancelled before.
    job().setCancelled(true);

    EXPECT_FALSE(job().prepareHeavyStuff(&history));

    EXPECT_EQ(KXOsmMapStitcher::scriptedAttempts(), 0);
    EXPECT_TRUE(history.toStringList(65536).contains(SILENT_SERVICE));
    EXPECT_TRUE(preparedFiles().isEmpty());
}

namespace osmjob {
struct CroppingCase
{
    const char* name;
    int croppingOpacity;
    bool alphaFile;
};

class Cropping : public TileMapJob, public ::testing::WithParamInterface<CroppingCase>
{
};
}

// An opaque map without cut corners needs an alpha file only when its
// tracks fade the surroundings.
TEST_P(Cropping, FadedSurroundingsForceAnAlphaFile)
{
    const KXGPXTrack track(QStringLiteral("Rhein"), {KXGeoPosition(50.95, 6.9), KXGeoPosition(50.9, 7.0)});
    map->applyTrackSelection(KXGPXTrackSelection(QList<KXGPXTrack>{track}, GetParam().croppingOpacity));
    KXOsmMapStitcher::scriptStitches(0, QColor(20, 160, 60));
    ASSERT_TRUE(job().prepare(&history)) << history.toString().toStdString();

    int orderPartId = 1;
    job().buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    const QList<QDomElement> written = parts();
    ASSERT_EQ(written.size(), GetParam().alphaFile ? 2 : 1);
    EXPECT_EQ(written[0].attribute(QStringLiteral("type")), QStringLiteral("file"));
    EXPECT_EQ(written[0].attribute(QStringLiteral("position_z")), QString::number(job().effectiveZLevel(1)));
    EXPECT_EQ(preparedFiles().contains(QStringLiteral("OSM-alpha.jpg")), GetParam().alphaFile);
    if (GetParam().alphaFile) {
        EXPECT_EQ(written[1].attribute(QStringLiteral("type")), QStringLiteral("alphamask"));
    }
}

INSTANTIATE_TEST_SUITE_P(TileMap, Cropping,
                         ::testing::Values(CroppingCase{"NoFading", 0, false}, CroppingCase{"HalfFaded", 128, true}),
                         [](const ::testing::TestParamInfo<CroppingCase>& info) {
                             return std::string(info.param.name);
                         });

// The mask's picture shapes the map: what lies outside it reaches the
// order as transparent, what lies inside as opaque.
TEST_F(TileMapJob, AMaskedMapSendsTheMaskShapeAsItsAlpha)
{
    map->setMask(leftHalfMask(QStringLiteral("990771")));
    KXOsmMapStitcher::scriptStitches(0, QColor(20, 160, 60));

    ASSERT_TRUE(job().prepare(&history)) << history.toString().toStdString();

    const QImage alpha(job().alphaFileInPreparationDir(nullptr).absoluteFilePath());
    ASSERT_FALSE(alpha.isNull());
    EXPECT_GT(qGray(alpha.pixel(alpha.width() / 4, alpha.height() / 2)), 240);
    EXPECT_LT(qGray(alpha.pixel(alpha.width() * 3 / 4, alpha.height() / 2)), 15);
}

// A map zoomed in as far as the tiles go (19): its tracks lie where the
// map shows their places. (Tracks drawn for a zoom limited to 18 would lie
// at half their distance from the map's centre.)
TEST_F(TileMapJob, TracksOfAMapZoomedInBeyondEighteenLieWhereTheMapShowsThem)
{
    const KXGeoPosition centre(50.94, 6.96);
    map->applyGeoPositionRect(KXGeoPositionRect(KXGeoPosition(centre.latitude() + 0.0004, centre.longitude() - 0.0006),
                                                KXGeoPosition(centre.latitude() - 0.0004, centre.longitude() + 0.0006)));
    ASSERT_GT(map->rawZoom(), 18.5);
    const QRectF shown = map->shownUnitRect();
    // A line across the map, a quarter of its height below its top edge.
    const double y = shown.top() + shown.height() / 4;
    const KXGPXTrack track(QStringLiteral("Gasse"), {KXOsmMercator::fromUnit(QPointF(shown.left(), y)),
                                                     KXOsmMercator::fromUnit(QPointF(shown.right(), y))});
    map->applyTrackSelection(KXGPXTrackSelection(QList<KXGPXTrack>{track}, 0));
    const QColor ground(20, 160, 60);
    KXOsmMapStitcher::scriptStitches(0, ground);
    ASSERT_TRUE(job().prepare(&history)) << history.toString().toStdString();

    const QImage image(job().fileInPreparationDir().absoluteFilePath());
    ASSERT_FALSE(image.isNull());
    const int column = image.width() / 2;
    double rows = 0;
    int drawn = 0;
    for (int row = 0; row < image.height() * 3 / 4; ++row) {
        const QColor at = image.pixelColor(column, row);
        if (qAbs(at.red() - ground.red()) + qAbs(at.green() - ground.green()) + qAbs(at.blue() - ground.blue()) > 90) {
            rows += row;
            ++drawn;
        }
    }
    ASSERT_GT(drawn, 0);
    EXPECT_NEAR(rows / drawn / image.height(), 0.25, 0.03);
}
