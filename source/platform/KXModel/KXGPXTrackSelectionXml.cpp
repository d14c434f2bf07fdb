#include "KXGPXTrackSelectionXml.h"

#include <QDomDocument>
#include <QStringList>

void KXGPXTrackSelectionXml::write(QDomElement& map, const KXGPXTrackSelection& selection)
{
    if (selection.nominalCroppingOpacity())
        map.setAttribute(QStringLiteral("cropping"), selection.nominalCroppingOpacity());
    QDomDocument document = map.ownerDocument();
    for (const KXGPXTrack& track : selection.tracks()) {
        QDomElement element = document.createElement(QStringLiteral("track"));
        element.setAttribute(QStringLiteral("name"), track.name());
        QStringList points;
        for (const KXGeoPosition& point : track.points())
            points << point.toString(false);
        element.appendChild(document.createTextNode(points.join(QLatin1Char(';'))));
        map.appendChild(element);
    }
}

KXGPXTrackSelection KXGPXTrackSelectionXml::read(const QDomElement& map)
{
    QList<KXGPXTrack> tracks;
    for (QDomElement element = map.firstChildElement(QStringLiteral("track")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("track"))) {
        QList<KXGeoPosition> points;
        for (const QString& point : element.text().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const KXGeoPosition position = KXGeoPosition::fromString(point);
            if (position.isValid())
                points << position;
        }
        tracks << KXGPXTrack(element.attribute(QStringLiteral("name")), points);
    }
    KXGPXTrackSelection selection(tracks);
    selection.setNominalCroppingOpacity(map.attribute(QStringLiteral("cropping")).toInt());
    return selection;
}
