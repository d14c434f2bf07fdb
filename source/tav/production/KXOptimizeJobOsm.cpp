/*
 * Turns a tile map area into production files in one pass of prepareHeavyStuff: the map is
 * stitched, tracks, credit and scale are painted on it, the shown part is cut out and saved, and
 * the alpha file and the shadow follow from that picture. A map that cannot be stitched or saved
 * stops the pass at once; a failed alpha file leaves out the shadow. The order entries are built
 * from the two file objects through imageEntry and need no picture in memory.
 */
#include "KXOptimizeJobOsm.h"

#include "KXAreaOsm.h"
#include "KXCopyrightRenderer.h"
#include "KXEditImageManipulator.h"
#include "KXGpxTrackRendererOsm.h"
#include "KXImageTester.h"
#include "KXOsmMapStitcher.h"
#include "KXOsmScaleRenderer.h"
#include "KXPage.h"

#include <QDebug>
#include <QPainter>

#include <cmath>

namespace {
// Goes into the history with the absolute path of the map file as its text.
constexpr KXErrorType UNWRITABLE_FILE = 256;
constexpr KXErrorType OUT_OF_MEMORY = 4096;
constexpr KXErrorType MAP_SERVICE_SILENT = 65536;
// Text sizes are given in points, drawn in tenths of a millimetre.
constexpr double TENTHS_OF_MM_PER_POINT = 3.5277;
} // namespace

KXOptimizeJobOsm::KXOptimizeJobOsm(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaOsm* area,
                                   const KXProductionRenderingRule& rule)
    : KXOptimizeJobArea(status, item, area, rule, QString()), myImageFile(QStringLiteral("OSM.jpg")),
      myAlphaFile(QStringLiteral("OSM-alpha.jpg"))
{
}

// Null when the area is missing or of another type; stitch, createCutOutImage, needsAlphaChannel
// and prepareHeavyStuff each test for it.
KXAreaOsm* KXOptimizeJobOsm::map() const
{
    return qobject_cast<KXAreaOsm*>(area());
}

QImage KXOptimizeJobOsm::tryToStitch(KXAreaOsm* map) const
{
    const KXGeoPosition position = map->geoPosition();
    const int zoom = map->stitchZoom();
    const double scaling = map->stitchScaling();
    // Tile pixels of the stitch zoom per page unit.
    const double pixelsPerUnit = scaling > 0 ? 1.0 / (KXAreaOsm::mapPixel * scaling) : 0.0;
    const QSizeF modelSize = map->sizeInModel();
    // lround takes the nearest whole pixel: 2099.6 becomes 2100, where a plain cast would cut it
    // to 2099.
    const QSize pixelSize(int(std::lround(modelSize.width() * pixelsPerUnit)),
                          int(std::lround(modelSize.height() * pixelsPerUnit)));

    QImage image;
    const KXOsmMapStitcher stitcher(map->styling());
    // Ends with a picture, a cancelled job or the last allowed attempt. cancelled() is asked
    // before each attempt, so a job cancelled early never asks the map service at all.
    for (int attempts = 0; !cancelled() && image.isNull();) {
        qDebug() << "Trying to stitch the Map" << position.toString(false) << zoom << pixelSize;
        image = stitcher.stitchProductionImage(position, zoom, pixelSize, true);
        if (++attempts >= MAXIMUM_STITCH_ATTEMPTS && image.isNull()) {
            // The page serves the log line only; -1 is logged when the map has none.
            const KXPage* page = sourcePage();
            qDebug() << "could not stitch map on page " << (page ? page->visiblePageNumber() : -1);
            return QImage();
        }
    }
    if (image.isNull())
        return image;

    // The tracks, the attribution and the scale are drawn by the map's shown
    // section onto the stitched image, at pixels per tenth of a millimetre
    // (the same factor as tile pixels per map pixel for the 256-pixel tiles
    // of every style here, in the units these renderers take). A zoom level
    // limited to 1 to 18 is not used: maps here zoom in to 19, and tracks
    // drawn for 18 on such a map would lie at half their distance from its
    // centre.
    const QRectF target(QPointF(0, 0), QSizeF(image.size()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The cropping is applied before the tracks are drawn, so that their lines lie on the already
    // cropped map.
    const KXGpxTrackRendererOsm tracks(map->trackSelection(), map->shownUnitRect(), target, pixelsPerUnit);
    tracks.crop(painter);
    tracks.renderWith(painter);
    // Pixels per point: at 1.2 pixels per tenth of a millimetre this is 1.2 * 3.5277 = 4.23, so a
    // 10 point text takes about 42 pixels.
    const double textScale = pixelsPerUnit * TENTHS_OF_MM_PER_POINT;
    KXCopyrightRenderer::renderCopyRight(painter, target, textScale);
    if (map->paintScale())
        KXOsmScaleRenderer(map->howLongIsAKilometer() * pixelsPerUnit).renderScale(painter, target, textScale);
    // The painter must let go of the image before it is handed out.
    painter.end();
    return image;
}

QImage KXOptimizeJobOsm::stitch(KXErrorHistory* history) const
{
    KXAreaOsm* osm = map();
    // The later masking needs an alpha channel, hence ARGB32. Converting a null image gives a null
    // image again, so the test below still sees the failure.
    const QImage image = osm ? tryToStitch(osm).convertToFormat(QImage::Format_ARGB32) : QImage();
    if (image.isNull() && history)
        history->append(MAP_SERVICE_SILENT, tr("Der Landkartenservice antwortet nicht."));
    return image;
}

QImage KXOptimizeJobOsm::createCutOutImage(const QImage& stitched, bool forMaskFrame, bool stretch) const
{
    const KXAreaOsm* osm = map();
    if (!osm)
        return QImage();
    const QRectF shown = osm->effectiveFotoAreaRect(QRectF(stitched.rect()));
    // Both edges are rounded, not the width, and QRect's second corner is inclusive, hence the -
    // 1. With x 10.4 and width 100.3 the edges are 10 and 111: the cut runs from pixel 10 to 110
    // and is 101 wide.
    const QRect cut(QPoint(int(std::lround(shown.x())), int(std::lround(shown.y()))),
                    QPoint(int(std::lround(shown.x() + shown.width())) - 1,
                           int(std::lround(shown.y() + shown.height())) - 1));
    QImage image = stitched.copy(cut);
    // The mask is applied to the copy, so the stitched map stays whole and can be cut a second
    // time for a mask frame.
    osm->applyMask(image, forMaskFrame, stretch);
    return image;
}

bool KXOptimizeJobOsm::tryToSave(const QImage& image) const
{
    return trySave(image, fileInPreparationDir(), KXMetaData());
}

// One reason is enough: transparent pixels in the image, an area opacity other than 1, cut corners
// or a track selection that crops.
bool KXOptimizeJobOsm::needsAlphaChannel(const QImage& image) const
{
    const KXAreaOsm* osm = map();
    // The surroundings of the tracks fade out when the selection crops.
    const bool cropped = osm && osm->trackSelection().effectiveCroppingOpacity() > 0;
    return KXImageTester::imageContainsAlphaInformation(image) || area()->opacity() != 1.0 || cutsOutCorners()
           || cropped;
}

bool KXOptimizeJobOsm::prepareAlphaChanel(const QImage& image, KXErrorHistory* history)
{
    if (!needsAlphaChannel(image)) {
        // No alpha file is due, which counts as success.
        myAlphaFile.invalidate();
        return true;
    }
    const bool ok = myAlphaFile.saveAlphaChannel(image, area()->opacity());
    setProgressBroken(!ok);
    recordUnwritableFileIfNecessary(tr("Alpha Maske von %1"), history);
    return ok;
}

QString KXOptimizeJobOsm::describeOutOfMemoryError() const
{
    const KXPageList pages = productionPages();
    if (pages.isEmpty())
        return tr("Landkarte ohne Seite");
    // A map on several production pages is named by the first of them.
    return tr("Landkarte auf Seite ") + QString::number(pages.first()->visiblePageNumber());
}

void KXOptimizeJobOsm::recordOutOfMemoryError(KXErrorHistory* history) const
{
    if (history)
        history->append(OUT_OF_MEMORY, describeOutOfMemoryError());
}

// The map file is saved before the corners are cut, so the cut corners reach production through
// the alpha file, not through the saved map. Each failure sets the broken progress as well as the
// result.
bool KXOptimizeJobOsm::prepareHeavyStuff(KXErrorHistory* history)
{
    if (!map()) {
        setProgressBroken(true);
        return false;
    }
    const QImage stitched = stitch(history);
    if (stitched.isNull()) {
        setProgressBroken(true);
        return false;
    }
    QImage image = createCutOutImage(stitched, false, false);
    setAreaDensity(image);
    // A map that did not reach the order folder is no map at all.
    if (!tryToSave(image)) {
        if (history)
            history->append(UNWRITABLE_FILE, fileInPreparationDir().absoluteFilePath());
        setProgressBroken(true);
        return false;
    }
    const QImage alpha =
        area()->decoration().cornersConfiguration().createAlphaMask(area()->sizeInModel(), image.size());
    if (!alpha.isNull()) {
        image = KXEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(alpha, image);
        if (image.isNull())
            recordOutOfMemoryError(history);
        // The combined picture replaces the one whose density was set above, so the density is set
        // again.
        setAreaDensity(image);
    }
    bool ok = prepareAlphaChanel(image, history);
    if (image.isNull())
        recordOutOfMemoryError(history);
    // A frame is drawn over the masked map: its shadow follows the mask.
    if (area()->hasMaskFrame()) {
        // Map and alpha file are already written here; the new cut changes only what the signal
        // and the shadow get to see.
        image = createCutOutImage(stitched, true, false);
        if (image.isNull())
            recordOutOfMemoryError(history);
    }
    emit workingOnImage(image);
    // The shadow is tried only after a successful alpha step, and its result then decides the
    // job's.
    if (ok) {
        ok = prepareShadowFromImage(image, ShadowOfArea, history);
        setProgressBroken(!ok);
    } else {
        setProgressBroken(true);
    }
    return ok;
}

KXOptimizeJobArea::ImageEntry KXOptimizeJobOsm::imageEntry() const
{
    return {fileInPreparationDir(), alphaFileInPreparationDir(nullptr), false};
}

void KXOptimizeJobOsm::buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const
{
    buildXTCIImageEntries(parent, orderPartId, page, imageEntry());
}

void KXOptimizeJobOsm::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCIOfImagePages([&](KXPage* page) { buildXTCIFilePart(parent, orderPartId, page); });
}

QStringList KXOptimizeJobOsm::toOrderTxt(int* partNumber, KXPage* page) const
{
    // The two-argument overload writes one page; the three-argument one below calls it for each
    // page and ignores the PDF and supplement counters, as a map yields images only.
    return orderTxtImageEntries(partNumber, page, imageEntry());
}

QStringList KXOptimizeJobOsm::toOrderTxt(int* partNumber, int*, int*) const
{
    return orderTxtOfImagePages(partNumber, [this](int* counter, KXPage* page) { return toOrderTxt(counter, page); });
}
