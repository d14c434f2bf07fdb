#include "KXOptimizeJobGPXTrack.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXEditImageManipulator.h"
#include "KXGpxTrackRendererLocr.h"
#include "KXImageFileHandler.h"

#include <QDebug>

#include <cmath>

namespace {
constexpr int LEGACY_MAP_AREA_TYPE = 0x8;
// Page units are tenths of a millimetre.
constexpr double UNITS_PER_INCH = 254.0;
} // namespace

KXOptimizeJobGPXTrack::KXOptimizeJobGPXTrack(const KXAPMStatus& status, KXItemPrintFun* item,
                                             KXAreaLocrMapAbstract* area, const KXProductionRenderingRule& rule)
    : KXOptimizeJobBitmapArea(status, item, area, rule, QStringLiteral("GPXPath"))
{
}

KXAreaLocrMapAbstract* KXOptimizeJobGPXTrack::mapArea() const
{
    return qobject_cast<KXAreaLocrMapAbstract*>(area());
}

int KXOptimizeJobGPXTrack::zLevelAdding() const
{
    return area()->areaType() == LEGACY_MAP_AREA_TYPE ? 3002 : 1002;
}

int KXOptimizeJobGPXTrack::calculatePreparationCosts() const
{
    const QSizeF size = area()->sizeInModel();
    return int(size.width() * size.height()) / 10000;
}

QImage KXOptimizeJobGPXTrack::cutOutImage()
{
    QImage image;
    const KXAreaLocrMapAbstract* map = mapArea();
    if (!map || !map->trackSelection().containsAnyMarking()) {
        qWarning() << "notworx";
        setProgressBroken(true);
    } else {
        // The area's size in the model is the size of its position.
        const QSizeF size = area()->sizeInModel();
        const QSize pixels(int(std::lround(std::lround(size.width()) * area()->printDPI() / UNITS_PER_INCH)),
                           int(std::lround(std::lround(size.height()) * area()->printDPI() / UNITS_PER_INCH)));
        image = KXGpxTrackRendererLocr(map->trackSelection(), map->mapConfig().boundingBox(), pixels, 1.0).render();
        // Tracks end where the map's mask does, and where its cut corners
        // do: the track image lies above the map, whose own alpha file cuts
        // only the map, so a track would otherwise print across a rounded
        // corner, outside the map.
        map->applyAlphaMask(image);
        if (!image.isNull() && cutsOutCorners()) {
            const QImage corners = area()->decoration().cornersConfiguration().createAlphaMask(size, image.size());
            if (!corners.isNull())
                image = KXEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(corners, image);
        }
        setAreaDensity(image);
    }
    emit workingOnImage(image);
    return image;
}

bool KXOptimizeJobGPXTrack::saveGPXPathItself(const QImage& image, KXErrorHistory* history)
{
    const bool ok = KXImageFileHandler::saveQImageAsJPEG(image, fileInPreparationDir(), false);
    setProgressBroken(!ok);
    recordUnwritableFileIfNecessary(tr("GPX Path %1"), history);
    return ok;
}

bool KXOptimizeJobGPXTrack::prepareHeavyStuff(KXErrorHistory* history)
{
    const QImage image = cutOutImage().convertToFormat(QImage::Format_ARGB32);
    bool ok = saveGPXPathItself(image, history);
    if (ok) {
        ok = prepareAlphaChanel(image, history);
        setProgressBroken(!ok);
    } else {
        setProgressBroken(true);
    }
    return ok;
}
