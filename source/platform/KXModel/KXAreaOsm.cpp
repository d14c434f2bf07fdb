#include "KXAreaOsm.h"

#include "KXGPXTrackSelectionXml.h"

#include <QDomDocument>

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

void KXAreaOsm::setTrackSelection(const KXGPXTrackSelection& tracks)
{
    changeMember(&KXAreaOsm::myTracks, tracks);
}

void KXAreaOsm::writeContent(QDomElement& area, const KXAreaFileContext&) const
{
    QDomElement element = area.ownerDocument().createElement(QStringLiteral("osm"));
    if (mySection.isValid())
        element.setAttribute(QStringLiteral("section"), mySection.toString(false));
    element.setAttribute(QStringLiteral("zoom"), QString::number(myZoom.zoomLevel(), 'g', 17));
    element.setAttribute(QStringLiteral("style"), myStyle.name());
    element.setAttribute(QStringLiteral("tilelength"), myStyle.tileLength());
    KXGPXTrackSelectionXml::write(element, myTracks);
    area.appendChild(element);
    writeMaskAndFrame(area);
}

void KXAreaOsm::readContent(const QDomElement& area, const KXAreaFileContext&)
{
    // Earlier files kept nothing of a tile map: it keeps its defaults.
    const QDomElement element = area.firstChildElement(QStringLiteral("osm"));
    if (!element.isNull()) {
        setGeoPositionRect(KXGeoPositionRect::fromString(element.attribute(QStringLiteral("section"))));
        setZoomSelector(KXOsmZoom(element.attribute(QStringLiteral("zoom"), QStringLiteral("12")).toDouble()));
        setStyling(KXOsmMapStyle(element.attribute(QStringLiteral("style"), KXOsmMapStyle::defaultStyle().name()),
                                 element.attribute(QStringLiteral("tilelength"), QStringLiteral("256")).toInt()));
        setTrackSelection(KXGPXTrackSelectionXml::read(element));
    }
    readMaskAndFrame(area);
}
