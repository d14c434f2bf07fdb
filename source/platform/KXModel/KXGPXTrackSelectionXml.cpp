/*
 * Writes a selection of GPS tracks into a map element and reads it back. write() makes one child
 * element per track, with the configuration as attributes and the points as text, which it either
 * builds at once or leaves to a deferred collector. read() walks the same children and rebuilds
 * each track from them. Both directions share the attribute names below, so renaming one would
 * lose the values in files already written.
 */
#include "KXGPXTrackSelectionXml.h"
#include "KXFileNumber.h"

#include "KXDeferredTrackTexts.h"

#include <QDomDocument>
#include <QStringList>

namespace {
const QString theLineColor = QStringLiteral("linecolor");
const QString theLineWidth = QStringLiteral("linewidth");
const QString theFillColor = QStringLiteral("fillcolor");
const QString theHaloWidth = QStringLiteral("halowidth");
const QString theDisplay = QStringLiteral("display");
const QString theMarker = QStringLiteral("marker");
const QString theShape = QStringLiteral("shape");

// An invalid colour (not set) stays empty.
QString colorText(const QColor& color)
{
    return color.isValid() ? color.name(QColor::HexArgb) : QString();
}

void writeConfiguration(QDomElement& element, const KXGPXTrackConfiguration& configuration)
{
    element.setAttribute(theLineColor, colorText(configuration.lineColor()));
    element.setAttribute(theLineWidth, KXFileNumber::text(configuration.lineWidth().value()));
    element.setAttribute(theFillColor, colorText(configuration.fillColor()));
    element.setAttribute(theHaloWidth, KXFileNumber::text(configuration.haloWidth().value()));
    element.setAttribute(theDisplay, configuration.currentDisplayOptions().value());
    element.setAttribute(theMarker, configuration.markerShape().value());
    element.setAttribute(theShape, configuration.trackShape().value());
}

// An attribute missing (files of earlier versions) keeps the factory value.
KXGPXTrackConfiguration readConfiguration(const QDomElement& element)
{
    KXGPXTrackConfiguration configuration = KXGPXTrackConfiguration::defaultValue();
    // The presence of the attribute is tested, not its text: an empty one means a colour that is
    // not set and must replace the factory colour with an invalid one.
    if (element.hasAttribute(theLineColor))
        configuration.setLineColor(QColor(element.attribute(theLineColor)));
    bool ok = false;
    // A missing attribute gives an empty text, which fails to convert just as a malformed number
    // does. In both cases ok is false and the factory width stays.
    const double lineWidth = element.attribute(theLineWidth).toDouble(&ok);
    if (ok)
        configuration.setLineWidth(KXDistance(lineWidth));
    if (element.hasAttribute(theFillColor))
        configuration.setFillColor(QColor(element.attribute(theFillColor)));
    const double haloWidth = element.attribute(theHaloWidth).toDouble(&ok);
    if (ok)
        configuration.setHaloWidth(KXDistance(haloWidth));
    // Each conversion sets ok anew, so a failure in one attribute does not affect the next.
    const int display = element.attribute(theDisplay).toInt(&ok);
    if (ok)
        configuration.setCurrentDisplayOptions(display);
    const int marker = element.attribute(theMarker).toInt(&ok);
    if (ok)
        configuration.setMarkerShape(marker);
    const int shape = element.attribute(theShape).toInt(&ok);
    if (ok)
        configuration.setTrackShape(shape);
    return configuration;
}
}

void KXGPXTrackSelectionXml::write(QDomElement& map, const KXGPXTrackSelection& selection,
                                   KXDeferredTrackTexts* deferred)
{
    // Zero is left out. read() gets it back by itself, since the empty text of a missing attribute
    // converts to 0.
    if (selection.nominalCroppingOpacity())
        map.setAttribute(QStringLiteral("cropping"), selection.nominalCroppingOpacity());
    // New nodes have to be created by the document the map element belongs to.
    QDomDocument document = map.ownerDocument();
    for (const KXGPXConfiguredTrack& track : selection.tracks()) {
        QDomElement element = document.createElement(QStringLiteral("track"));
        element.setAttribute(QStringLiteral("name"), track.name());
        writeConfiguration(element, track.configuration());
        // A QDomElement is a handle to a shared node, so points added to it after appendChild()
        // still end up in the tree.
        if (deferred)
            deferred->add(element, track.track());
        else
            element.appendChild(document.createTextNode(KXDeferredTrackTexts::pointsText(track.track())));
        map.appendChild(element);
    }
}

KXGPXTrackSelection KXGPXTrackSelectionXml::read(const QDomElement& map)
{
    KXGPXConfiguredTrackList tracks;
    for (QDomElement element = map.firstChildElement(QStringLiteral("track")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("track"))) {
        QList<KXGeoPosition> points;
        // Empty parts are skipped, so a ";" at the end adds no point. Parts that give no valid
        // position are dropped, and a track left without points is still kept with its name and
        // configuration.
        for (const QString& point : element.text().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const KXGeoPosition position = KXGeoPosition::fromString(point);
            if (position.isValid())
                points << position;
        }
        tracks << KXGPXConfiguredTrack(KXGPXTrack(element.attribute(QStringLiteral("name")), points),
                                       readConfiguration(element));
    }
    KXGPXTrackSelection selection(tracks);
    selection.setNominalCroppingOpacity(map.attribute(QStringLiteral("cropping")).toInt());
    return selection;
}
