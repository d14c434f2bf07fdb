/*
 * Holds the section of the earth a tile map was given and derives from it what the area shows.
 * shownUnitRect fits the section to the area's proportions in the Mercator unit square; rawZoom
 * and the kilometre length are measured on that result, and the tile level and its scaling follow
 * from rawZoom. These values are computed on each call, so they follow a resize without any
 * update. The settings are saved in and restored from an osm element.
 */
#include "KXAreaOsm.h"
#include "KXFileNumber.h"

#include "KXGPXTrackSelectionXml.h"
#include "KXMapPinFollowing.h"
#include "KXOsmMercator.h"

#include <QDomDocument>
#include <QTimer>
#include <QtMath>
#include <cmath>

namespace {
// The earth's circumference at the equator in metres.
constexpr double equator = 40075016.686;
// Bounds both the zoom sectionFor settles on and the tile level of stitchZoom.
constexpr int maximumZoom = 19;
}

KXAreaOsm::KXAreaOsm(QObject* parent) : KXAreaMaskable(KXAreaTypeTileMap, parent), myAnimationEnd(new QTimer(this))
{
    myAnimationEnd->setSingleShot(true);
    connect(myAnimationEnd, &QTimer::timeout, this, [this] {
        // Reset before the signal, so that whoever repaints on it already finds no animated track.
        myAnimatedTrack = -1;
        emit areaChanged();
    });
    KXMapPinFollowing::watch(this);
}

void KXAreaOsm::setGeoPositionRect(const KXGeoPositionRect& section)
{
    changeMember(&KXAreaOsm::mySection, section);
}

void KXAreaOsm::setZoomSelector(const KXOsmZoom& zoom)
{
    changeMember(&KXAreaOsm::myZoom, zoom);
}

void KXAreaOsm::setStyling(const KXOsmMapStyle& style)
{
    changeMember(&KXAreaOsm::myStyle, style);
}

void KXAreaOsm::setPaintScale(bool paint)
{
    changeMember(&KXAreaOsm::myPaintScale, paint);
}

void KXAreaOsm::setTrackSelection(const KXGPXTrackSelection& tracks)
{
    changeMember(&KXAreaOsm::myTracks, tracks);
}

void KXAreaOsm::animateTrackNumber(int track)
{
    myAnimatedTrack = track;
    // Starting a running timer restarts it, so a second track gets its full 1.5 seconds.
    myAnimationEnd->start(1500);
    emit areaChanged();
}

QRectF KXAreaOsm::shownUnitRect() const
{
    const QRectF section = KXOsmMercator::toUnit(mySection);
    const QSizeF size = rect().size();
    // Without a height on either side there are no proportions to compare, and the divisions below
    // would fail.
    if (section.isEmpty() || size.isEmpty())
        return section;
    // Widened in the direction the area is wider than the section.
    QSizeF shown = section.size();
    // A 0.2 x 0.2 section in a 3000 x 2000 area has ratio 1 against 1.5, so it is widened to 0.3 x
    // 0.2.
    if (shown.width() / shown.height() < size.width() / size.height())
        shown.setWidth(shown.height() * size.width() / size.height());
    else
        shown.setHeight(shown.width() * size.height() / size.width());
    QRectF result(QPointF(), shown);
    result.moveCenter(section.center());
    return result;
}

KXGeoPositionRect KXAreaOsm::shownGeoPositionRect() const
{
    const QRectF unit = shownUnitRect();
    return unit.isEmpty() ? mySection : KXOsmMercator::fromUnit(unit);
}

KXGeoPositionRect KXAreaOsm::sectionFor(const KXGeoPositionRect& target, const KXOsmZoomF& step) const
{
    const QRectF wanted = KXOsmMercator::toUnit(target);
    const QSizeF size = rect().size();
    if (wanted.isEmpty() || size.isEmpty())
        return target;
    // The unit width the area can show with all of the rectangle in it.
    const double width = qMax(wanted.width(), wanted.height() * size.width() / size.height());
    // At zoom z the unit square is 2^z tile lengths wide in pixels. An area 3000 wide has 1200 map
    // pixels; showing a width of 0.15 with tiles of 256 gives log2(31.25), about 4.97.
    double zoom = std::log2(size.width() / mapPixel / (width * myStyle.tileLength()));
    if (step.zoomLevel() > 0)
        zoom = std::floor(zoom / step.zoomLevel() + 1e-9) * step.zoomLevel();
    zoom = qBound(0.0, zoom, double(maximumZoom));
    // The zoom formula above solved for the width: zoom 4.5 gives about 0.207 instead of 0.15.
    const double shownWidth = size.width() / mapPixel / (std::exp2(zoom) * myStyle.tileLength());
    QRectF shown(QPointF(), QSizeF(shownWidth, shownWidth * size.height() / size.width()));
    shown.moveCenter(wanted.center());
    return KXOsmMercator::fromUnit(shown);
}

double KXAreaOsm::rawZoom() const
{
    const QRectF unit = shownUnitRect();
    if (unit.isEmpty() || rect().width() <= 0)
        return 0.0;
    // The lower bound of 1 keeps a tile length of 0 from dividing by zero.
    return std::log2(rect().width() / mapPixel / (unit.width() * qMax(1, myStyle.tileLength())));
}

int KXAreaOsm::stitchZoom() const
{
    const double detail = qBound(0.0, myZoom.zoomLevel(), 3.0);
    // Detail 2 takes the level nearest to rawZoom, 0 goes two levels finer and 3 one coarser. A
    // rawZoom of 3.97 gives level 4, 6 or 3.
    return qBound(0, int(std::lround(rawZoom() + 2.0 - detail)), maximumZoom);
}

double KXAreaOsm::stitchScaling() const
{
    // Below 1 the tiles are shrunk: 3.97 drawn with level 4 gives about 0.98, with level 6 about
    // 0.24.
    return std::exp2(rawZoom() - stitchZoom());
}

double KXAreaOsm::howLongIsAKilometer() const
{
    const QRectF unit = shownUnitRect();
    if (unit.isEmpty() || rect().width() <= 0)
        return 0.0;
    const double latitude = qDegreesToRadians(KXOsmMercator::fromUnit(unit.center()).latitude());
    // Mercator stretches lengths by 1 / cos(latitude), so a kilometre at 60 degrees takes twice
    // the units it takes at the equator.
    const double kilometreInUnits = 1000.0 / (equator * std::cos(latitude));
    return kilometreInUnits / unit.width() * rect().width();
}

void KXAreaOsm::writeContent(QDomElement& area, const KXAreaFileContext& context) const
{
    QDomElement element = area.ownerDocument().createElement(QStringLiteral("osm"));
    if (mySection.isValid())
        element.setAttribute(QStringLiteral("section"), mySection.toString(false));
    element.setAttribute(QStringLiteral("detail"), KXFileNumber::text(myZoom.zoomLevel()));
    element.setAttribute(QStringLiteral("style"), myStyle.name());
    element.setAttribute(QStringLiteral("tilelength"), myStyle.tileLength());
    // Written just when set; a missing attribute reads back as 0 and so as false.
    if (myPaintScale)
        element.setAttribute(QStringLiteral("scale"), 1);
    KXGPXTrackSelectionXml::write(element, myTracks, context.deferredTracks.get());
    area.appendChild(element);
    writeMaskAndFrame(area);
}

void KXAreaOsm::readContent(const QDomElement& area, const KXAreaFileContext& context)
{
    // Earlier files kept nothing of a tile map: it keeps its defaults.
    const QDomElement element = area.firstChildElement(QStringLiteral("osm"));
    if (!element.isNull()) {
        setGeoPositionRect(KXGeoPositionRect::fromString(element.attribute(QStringLiteral("section"))));
        // The zoom earlier files wrote was no detail level: they get the default.
        setZoomSelector(KXOsmZoom(element.attribute(QStringLiteral("detail"), QStringLiteral("2")).toDouble()));
        setStyling(KXOsmMapStyle(element.attribute(QStringLiteral("style"), KXOsmMapStyle::defaultStyle().name()),
                                 element.attribute(QStringLiteral("tilelength"), QStringLiteral("256")).toInt()));
        setPaintScale(element.attribute(QStringLiteral("scale")).toInt() == 1);
        setTrackSelection(context.tracksOf(element));
    }
    // Outside the condition, so that a map without an osm element still gets its mask and frame.
    readMaskAndFrame(area);
}
