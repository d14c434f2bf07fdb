/*
 * Parses a double page's text and walks its pages and areas for maps, reading the tracks of each
 * map that has some. Element and tracks are gathered in a local result, so the caller gets both
 * or, when stopped, neither.
 */
#include "KXDoublePageReading.h"

#include "KXGPXTrackSelectionXml.h"
#include "KXProjectFileContent.h"

KXDoublePageReading KXDoublePageReading::read(const QByteArray& text, const std::atomic<bool>* stop)
{
    KXDoublePageReading reading;
    const QDomElement element = KXProjectFileContent::parseDoublePage(text);
    // The elements of the maps of either kind that hold tracks.
    for (QDomElement page = element.firstChildElement(QStringLiteral("page")); !page.isNull();
         page = page.nextSiblingElement(QStringLiteral("page"))) {
        for (QDomElement area = page.firstChildElement(QStringLiteral("area")); !area.isNull();
             area = area.nextSiblingElement(QStringLiteral("area"))) {
            for (const QString& kind : {QStringLiteral("osm"), QStringLiteral("locrmap")}) {
                const QDomElement map = area.firstChildElement(kind);
                if (map.isNull() || map.firstChildElement(QStringLiteral("track")).isNull())
                    continue;
                // Asked before each map with tracks, the slow step; a track already being read is
                // finished first. Without a flag the reading runs to its end.
                if (stop && stop->load())
                    return KXDoublePageReading();
                // The position in the text identifies a map without holding on to its DOM node.
                reading.myTracks.insert({map.lineNumber(), map.columnNumber()}, KXGPXTrackSelectionXml::read(map));
            }
        }
    }
    reading.myElement = element;
    return reading;
}
