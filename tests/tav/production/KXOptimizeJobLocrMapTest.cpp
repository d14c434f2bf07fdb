/*
 * Checks what a map area and the tracks drawn on it send to production. The map job gets its print
 * map from the service, here replaced by fixed bytes, and sends it with the preview picture, while
 * the track job draws the tracks into an image of its own that lies above the map. As the two
 * images are separate, a mask or round corners must shape each of them. The replaced print map is
 * static state that the fixture sets and clears around each test.
 */
#include "KXAreaJobFixture.h"
#include "KXCornersConfiguration.h"
#include "KXAreaLocrMap.h"
#include "KXAreaLocrMapBackground.h"
#include "KXGPXTrack.h"
#include "KXGPXTrackSelection.h"
#include "KXLocrMapConfig.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobGPXTrack.h"
#include "KXOptimizeJobLocrMapArea.h"

#include <QDomElement>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace locrjob {
// Large enough not to look like a broken download.
const QByteArray PRINT_MAP(30000, 'm');

// A legacy map over Cologne with the service's preview picture on the left
// page; the service delivers the print map from a fixture.
class LegacyMapJob : public KXAreaJobFixture
{
protected:
    LegacyMapJob()
    {
        KXLocrMapConfig::setPrintMapFixture(PRINT_MAP);
        map = addMap(left, KXAreaTypeLegacyMap);
    }
    // The print map is static and outlives this object; left in place, it would still be delivered
    // to tests that run later.
    ~LegacyMapJob() override { KXLocrMapConfig::setPrintMapFixture(QByteArray()); }

    KXAreaLocrMapAbstract* addMap(KXPage* page, int areaType)
    {
        auto* area = page->addArea<KXAreaLocrMapAbstract>(areaType);
        area->applyGeometry(QRectF(100, 100, 800, 600), 0);
        // The box goes from its north-west to its south-east corner: latitude falls from 51.0 to
        // 50.85, longitude rises from 6.8 to 7.1.
        const KXGeoPositionRect box(KXGeoPosition(51.0, 6.8), KXGeoPosition(50.85, 7.1));
        area->applyMapConfig(KXLocrMapConfig(box, QSizeF(800, 600), QStringLiteral("koeln")));
        QImage preview(80, 60, QImage::Format_RGB32);
        preview.fill(Qt::gray);
        // The raised counter gives each preview its own file, so a second map does not overwrite
        // the first one's picture.
        const QString path = photos.filePath(QStringLiteral("preview%1.png").arg(++photoCount));
        preview.save(path, "PNG");
        area->applyPreview(KXFoto(path));
        return area;
    }
    static void addTrack(KXAreaLocrMapAbstract* area)
    {
        // Both points lie inside the box set in addMap(), so the line between them falls on the
        // map.
        const KXGPXTrack track(QStringLiteral("Rhein"), {KXGeoPosition(50.95, 6.9), KXGeoPosition(50.9, 7.0)});
        area->applyTrackSelection(KXGPXTrackSelection(QList<KXGPXTrack>{track}));
    }

    KXAreaLocrMapAbstract* map = nullptr;
};
}

using namespace locrjob;

TEST_F(LegacyMapJob, SendsThePrintMapWithThePreviewAsMetafile)
{
    // The fixture keeps the map by its common base class, but this job takes the concrete one; the
    // cast would give null for an area of another class.
    KXOptimizeJobLocrMapArea job(KXAPMStatus(), nullptr, qobject_cast<KXAreaLocrMap*>(map),
                                 KXProductionRenderingRule());
    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();

    QFile printMap(job.fileInPreparationDir().absoluteFilePath());
    ASSERT_TRUE(printMap.open(QIODevice::ReadOnly));
    // The bytes must arrive unaltered. They form no readable picture, so decoding and saving them
    // anew would not pass.
    EXPECT_EQ(printMap.readAll(), PRINT_MAP);
    EXPECT_EQ(job.previewInPreparationDir().fileName(), QStringLiteral("LPreviewMap.png"));
    EXPECT_TRUE(job.previewInPreparationDir().exists());

    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    const QList<QDomElement> written = parts();
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0].attribute(QStringLiteral("type")), QStringLiteral("file"));
    EXPECT_TRUE(written[0].attribute(QStringLiteral("filename")).endsWith(QStringLiteral("LMap.cev")));
    // Each z position takes up five levels. An area at z position 1 gets 5 + 3001 = 3006, its
    // tracks two more, 3008, and the next area starts at 3011, so tracks stay between their map
    // and whatever lies above it.
    EXPECT_EQ(written[0].attribute(QStringLiteral("position_z")), QString::number(5 * map->zPosition() + 3001));
    EXPECT_EQ(written[1].attribute(QStringLiteral("type")), QStringLiteral("metafile"));
    EXPECT_TRUE(written[1].attribute(QStringLiteral("filename")).endsWith(QStringLiteral("LPreviewMap.png")));
}

// The mask's picture shapes the map and its tracks: outside it both reach
// the order as transparent.
TEST_F(LegacyMapJob, AMaskedMapAndItsTracksSendTheMaskShapeAsAlpha)
{
    map->setMask(leftHalfMask(QStringLiteral("990772")));
    addTrack(map);
    KXOptimizeJobLocrMapArea mapJob(KXAPMStatus(), nullptr, qobject_cast<KXAreaLocrMap*>(map),
                                    KXProductionRenderingRule());
    KXOptimizeJobGPXTrack trackJob(KXAPMStatus(), nullptr, map, KXProductionRenderingRule());

    ASSERT_TRUE(mapJob.prepare(&history)) << history.toString().toStdString();

    const QImage alpha(mapJob.alphaFileInPreparationDir(nullptr).absoluteFilePath());
    ASSERT_FALSE(alpha.isNull());
    // The samples lie at a quarter and three quarters of the width, well away from the mask's edge
    // in the middle, and the limits 240 and 15 allow for small deviations from pure white and
    // black.
    EXPECT_GT(qGray(alpha.pixel(alpha.width() / 4, alpha.height() / 2)), 240);
    EXPECT_LT(qGray(alpha.pixel(alpha.width() * 3 / 4, alpha.height() / 2)), 15);
    QImage tracks = trackJob.cutOutImage();
    ASSERT_FALSE(tracks.isNull());
    tracks = tracks.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < tracks.height(); y += 4)
        for (int x = tracks.width() * 3 / 4; x < tracks.width(); x += 4)
            ASSERT_EQ(qAlpha(tracks.pixel(x, y)), 0) << x << "," << y;
}

// A track across the map's rounded corner ends where the corner does: the
// track image lies above the map, and the map's alpha cuts only the map.
TEST_F(LegacyMapJob, TracksEndAtTheMapsRoundCorners)
{
    KXAreaDecoration decoration = map->decoration();
    KXCornersConfiguration corners;
    corners.setEnabled(true);
    for (const KXCorner& corner : KXCorner::all())
        corners.setConfiguration(corner, KXCornerConfiguration(KXCornerShapeRound, KXDistance(200)));
    decoration.setCornersConfiguration(corners);
    map->applyDecorationValue(decoration);
    // From the top left corner of the map's box to its bottom right one.
    const KXGPXTrack track(QStringLiteral("Quer"), {KXGeoPosition(51.0, 6.8), KXGeoPosition(50.85, 7.1)});
    map->applyTrackSelection(KXGPXTrackSelection(QList<KXGPXTrack>{track}));
    KXOptimizeJobGPXTrack trackJob(KXAPMStatus(), nullptr, map, KXProductionRenderingRule());

    const QImage tracks = trackJob.cutOutImage().convertToFormat(QImage::Format_ARGB32);

    ASSERT_FALSE(tracks.isNull());
    // The track starts in this very corner, so without the cut its paint would show up here. The
    // diagonal also passes through the middle, which must stay painted, or an empty image would
    // pass the test.
    EXPECT_EQ(qAlpha(tracks.pixel(2, 2)), 0);
    EXPECT_GT(qAlpha(tracks.pixel(tracks.width() / 2, tracks.height() / 2)), 0);
}

TEST_F(LegacyMapJob, FailsWithoutThePrintMapAndSendsNothing)
{
    KXLocrMapConfig::setPrintMapFixture(QByteArray());
    KXOptimizeJobLocrMapArea job(KXAPMStatus(), nullptr, qobject_cast<KXAreaLocrMap*>(map),
                                 KXProductionRenderingRule());

    EXPECT_FALSE(job.prepare(&history));

    EXPECT_TRUE(history.hasErrorsOfType(256));
    // Not even the preview may stay behind: without its print map the area is missing from the
    // folder and the order alike.
    EXPECT_TRUE(preparedFiles().isEmpty());
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_TRUE(parts().isEmpty());
}

namespace locrjob {
struct TrackLevelCase
{
    const char* name;
    int areaType;
    int zLevelAdding;
};

class TrackLevels : public LegacyMapJob, public ::testing::WithParamInterface<TrackLevelCase>
{
};
}

// Tracks lie two levels above their map: on a page 3000, as background 1000.
TEST_P(TrackLevels, LieTwoLevelsAboveTheMap)
{
    KXAreaLocrMapAbstract* area = addMap(right, GetParam().areaType);
    addTrack(area);
    KXOptimizeJobGPXTrack job(KXAPMStatus(), nullptr, area, KXProductionRenderingRule());

    EXPECT_EQ(job.zLevelAdding(), GetParam().zLevelAdding);
    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();
    EXPECT_TRUE(job.fileInPreparationDir().fileName().startsWith(QStringLiteral("GPXPath")));
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_FALSE(parts().isEmpty());
    // One is added on top of zLevelAdding(): on a legacy map 3002 becomes 3003, two above the
    // map's own 3001.
    EXPECT_EQ(parts().first().attribute(QStringLiteral("position_z")),
              QString::number(5 * area->zPosition() + GetParam().zLevelAdding + 1));
}

INSTANTIATE_TEST_SUITE_P(
    GPXTrack, TrackLevels,
    ::testing::Values(TrackLevelCase{"OnALegacyMap", KXAreaTypeLegacyMap, 3002},
                      TrackLevelCase{"OnALegacyBackgroundMap", KXAreaTypeLegacyMapBackground, 1002}),
    [](const ::testing::TestParamInfo<TrackLevelCase>& info) { return std::string(info.param.name); });

TEST_F(LegacyMapJob, TracksWithoutMarkingFailAndSendNothing)
{
    // The map comes straight from the constructor, which applies no tracks, so there is nothing to
    // draw and the job has to fail.
    KXOptimizeJobGPXTrack job(KXAPMStatus(), nullptr, map, KXProductionRenderingRule());

    EXPECT_FALSE(job.prepare(&history));

    EXPECT_TRUE(history.hasErrorsOfType(256));
    EXPECT_TRUE(preparedFiles().isEmpty());
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_TRUE(parts().isEmpty());
}

namespace locrjob {
struct TrackResolutionCase
{
    const char* name;
    int dpi;
    QSize pixels;
};

class TrackResolution : public LegacyMapJob, public ::testing::WithParamInterface<TrackResolutionCase>
{
};
}

// The tracks are drawn at the area's print resolution: 800 x 600 tenths of
// a millimetre.
TEST_P(TrackResolution, FollowsThePrintResolutionOfTheArea)
{
    addTrack(map);
    map->setPrintDPI(GetParam().dpi);
    KXOptimizeJobGPXTrack job(KXAPMStatus(), nullptr, map, KXProductionRenderingRule());

    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();

    const QImage saved(job.fileInPreparationDir().absoluteFilePath());
    // 300 dpi are 11811 dots per metre, but in whole dots per centimetre a header can only hold
    // 118, which makes 11800. Such rounding shifts the value by half a dot per centimetre at most,
    // hence the margin of 50 per metre.
    EXPECT_EQ(saved.size(), GetParam().pixels);
    // The file says so too (its header holds whole dots per centimetre or inch).
    EXPECT_NEAR(saved.dotsPerMeterX(), GetParam().dpi / 0.0254, 50);
}

// The area is 80 x 60 mm. At 300 dpi, 80 / 25.4 * 300 = 944.9 is rounded to 945 and 708.7 to 709;
// at 150 dpi the same sums give 472.4 and 354.3, so 472 x 354.
INSTANTIATE_TEST_SUITE_P(GPXTrack, TrackResolution,
                         ::testing::Values(TrackResolutionCase{"Print300", 300, QSize(945, 709)},
                                           TrackResolutionCase{"Print150", 150, QSize(472, 354)}),
                         [](const ::testing::TestParamInfo<TrackResolutionCase>& info) {
                             return std::string(info.param.name);
                         });
