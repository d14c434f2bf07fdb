/*
 * Turns the JSON answer of the place search into a list of results, all or nothing. listFromJson()
 * checks size, syntax and outer shape, then passes the entries to readResult(), which uses
 * readPosition() for the box corners and readPolygon() for the areas. A reader reports failure by
 * returning false, and a single false travels up and ends in an empty list. An output argument has
 * a meaning only after true.
 */
#include "KXOsmSearchResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
bool readPosition(const QJsonValue& value, KXGeoPosition& position)
{
    // A value that is no array becomes an empty one and fails the size check. Numbers in quotes
    // fail as well: [52.5, 13.4] passes, ["52.5", 13.4] does not.
    const QJsonArray pair = value.toArray();
    if (pair.size() != 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble())
        return false;
    position = KXGeoPosition(pair.at(0).toDouble(), pair.at(1).toDouble());
    return position.isValid();
}

bool readPolygon(const QJsonValue& value, const QString& name, KXGPXTrack& track)
{
    if (!value.isArray())
        return false;
    QList<KXGeoPosition> points;
    for (const QJsonValue& pointValue : value.toArray()) {
        KXGeoPosition point;
        if (!readPosition(pointValue, point))
            return false;
        points << point;
    }
    if (points.isEmpty())
        return false;
    track = KXGPXTrack(name, points);
    return true;
}

bool readResult(const QJsonValue& value, KXOsmSearchResult& result)
{
    const QJsonObject entry = value.toObject();
    const QString name = entry.value(QStringLiteral("name")).toString().trimmed();
    const QJsonArray box = entry.value(QStringLiteral("box")).toArray();
    KXGeoPosition northWest;
    KXGeoPosition southEast;
    if (name.isEmpty() || box.size() != 2 || !readPosition(box.at(0), northWest) || !readPosition(box.at(1), southEast))
        return false;
    const KXGeoPositionRect rect(northWest, southEast);
    if (!rect.isValid())
        return false;
    // The areas may be left out: a missing key is undefined, and toArray() then gives nothing to
    // loop over. An explicit null is not undefined and rejects the entry.
    const QJsonValue polygonsValue = entry.value(QStringLiteral("polygons"));
    if (!polygonsValue.isUndefined() && !polygonsValue.isArray())
        return false;
    QList<KXGPXTrack> polygons;
    for (const QJsonValue& polygonValue : polygonsValue.toArray()) {
        KXGPXTrack polygon;
        if (!readPolygon(polygonValue, name, polygon))
            return false;
        polygons << polygon;
    }
    result = KXOsmSearchResult(name, rect, polygons);
    return true;
}
}

KXOsmSearchResult::KXOsmSearchResult(const QString& displayName, const KXGeoPositionRect& boundingBox,
                                     const QList<KXGPXTrack>& polygons)
    : myDisplayName(displayName), myBoundingBox(boundingBox), myPolygons(polygons)
{
}

KXGPXTrack KXOsmSearchResult::mostImportantOf(const QList<KXGPXTrack>& tracks)
{
    if (tracks.isEmpty())
        return KXGPXTrack();
    KXGPXTrack greatest = tracks.first();
    for (const KXGPXTrack& track : tracks) {
        // Replaced only by a strictly greater track: with ranks 2, 5, 5 the second one is kept.
        if (greatest < track)
            greatest = track;
    }
    return greatest;
}

QList<KXOsmSearchResult> KXOsmSearchResult::listFromJson(const QByteArray& answer)
{
    if (answer.size() > MAX_ANSWER_BYTES)
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonValue resultsValue = document.object().value(QStringLiteral("results"));
    if (!resultsValue.isArray())
        return {};
    QList<KXOsmSearchResult> results;
    for (const QJsonValue& value : resultsValue.toArray()) {
        KXOsmSearchResult result;
        // The entries already read are dropped too, so a caller cannot tell a malformed answer
        // from one without hits.
        if (!readResult(value, result))
            return {};
        results << result;
    }
    return results;
}
