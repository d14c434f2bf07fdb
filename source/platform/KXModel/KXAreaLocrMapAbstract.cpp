/*
 * Keeps a legacy map's configuration, tracks and preview picture and stores them in one element
 * beside mask and frame. Configuration and tracks are set through changeMember, the preview by
 * plain assignment. unitRect projects the configured bounding box to the unit square, and
 * trackLeavesMap projects the track points the same way so that the two can be compared.
 */
#include "KXAreaLocrMapAbstract.h"
#include "KXFileNumber.h"

#include "KXGPXTrackSelectionXml.h"

#include "KXMapPinFollowing.h"
#include "KXOsmMercator.h"

#include <QDomDocument>

KXAreaLocrMapAbstract::KXAreaLocrMapAbstract(int areaType, QObject* parent) : KXAreaMaskable(areaType, parent)
{
    // Both kinds of legacy map are built through this constructor, so neither has to register
    // itself.
    KXMapPinFollowing::watch(this);
}

QRectF KXAreaLocrMapAbstract::unitRect() const
{
    return KXOsmMercator::toUnit(myConfig.boundingBox());
}

bool KXAreaLocrMapAbstract::trackLeavesMap() const
{
    const QRectF section = unitRect();
    // Without a section there is no inside, so any marking at all counts as leaving the map.
    if (section.isEmpty())
        return myTracks.containsAnyMarking();
    for (const KXGPXConfiguredTrack& track : myTracks.tracks()) {
        for (const KXGeoPosition& point : track.track().points()) {
            // Only the points are tested, not the lines between them, and a point on the section's
            // edge is still inside. If the section spans 0.50 to 0.52 in x, a point at 0.53 ends
            // the search with true.
            if (!section.contains(KXOsmMercator::toUnit(point)))
                return true;
        }
    }
    return false;
}

void KXAreaLocrMapAbstract::setMapConfig(const KXLocrMapConfig& config)
{
    changeMember(&KXAreaLocrMapAbstract::myConfig, config);
}

void KXAreaLocrMapAbstract::setTrackSelection(const KXGPXTrackSelection& tracks)
{
    changeMember(&KXAreaLocrMapAbstract::myTracks, tracks);
}

void KXAreaLocrMapAbstract::writeContent(QDomElement& area, const KXAreaFileContext& context) const
{
    writeMaskAndFrame(area);
    // This asks for more than hasContent, which looks at the configuration alone: tracks, a
    // cropping opacity or a preview are each enough to need the element.
    if (myConfig.isDefault() && !myTracks.containsAnyMarking() && !myTracks.nominalCroppingOpacity()
        && !myPreview.isValid())
        return;
    QDomElement element = area.ownerDocument().createElement(QStringLiteral("locrmap"));
    if (myConfig.boundingBox().isValid())
        element.setAttribute(QStringLiteral("section"), myConfig.boundingBox().toString(false));
    // The size is written as a pair or not at all. Missing numbers are read as 0 x 0, which is
    // empty again, so an unset size survives saving and loading.
    if (!myConfig.printSize().isEmpty()) {
        element.setAttribute(QStringLiteral("width"), KXFileNumber::text(myConfig.printSize().width()));
        element.setAttribute(QStringLiteral("height"), KXFileNumber::text(myConfig.printSize().height()));
    }
    if (!myConfig.query().isEmpty())
        element.setAttribute(QStringLiteral("query"), myConfig.query());
    if (myPreview.isValid())
        element.setAttribute(QStringLiteral("preview"), myPreview.path());
    KXGPXTrackSelectionXml::write(element, myTracks, context.deferredTracks.get());
    area.appendChild(element);
}

void KXAreaLocrMapAbstract::readContent(const QDomElement& area, const KXAreaFileContext& context)
{
    readMaskAndFrame(area);
    // Earlier files kept nothing of a legacy map: it keeps its defaults.
    const QDomElement element = area.firstChildElement(QStringLiteral("locrmap"));
    if (element.isNull())
        return;
    setMapConfig(KXLocrMapConfig(KXGeoPositionRect::fromString(element.attribute(QStringLiteral("section"))),
                                 QSizeF(element.attribute(QStringLiteral("width")).toDouble(),
                                        element.attribute(QStringLiteral("height")).toDouble()),
                                 element.attribute(QStringLiteral("query"))));
    setTrackSelection(context.tracksOf(element));
    // Without the attribute the preview the area already has is left alone.
    if (element.hasAttribute(QStringLiteral("preview")))
        myPreview = KXFoto(element.attribute(QStringLiteral("preview")));
}
