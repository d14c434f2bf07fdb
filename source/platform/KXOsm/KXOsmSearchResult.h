#pragma once

#include "KXGPXTrack.h"
#include "KXGeoPositionRect.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// One entry of the place search: its name, the section that shows it and
// its areas, each area a closed track of [lat, lon] points (a place that
// is only a point has one area of one point).
//
// The search answers JSON:
//   {"results": [{"name": "...", "box": [[north, west], [south, east]],
//                 "polygons": [[[lat, lon], ...], ...]}, ...]}
// The answer is untrusted: any entry without a name or a valid box, or any
// coordinate that is not a number on earth, makes the whole answer
// malformed, and a malformed answer gives no result.
class KXOsmSearchResult
{
public:
    KXOsmSearchResult() = default;
    KXOsmSearchResult(const QString& displayName, const KXGeoPositionRect& boundingBox,
                      const QList<KXGPXTrack>& polygons);

    QString displayName() const { return myDisplayName; }
    KXGeoPositionRect boundingBox() const { return myBoundingBox; }
    QList<KXGPXTrack> polygons() const { return myPolygons; }
    // The greatest area by the track order, the first of equal ones; an
    // empty track when there is none.
    KXGPXTrack mostImportantTrack() const { return mostImportantOf(myPolygons); }
    static KXGPXTrack mostImportantOf(const QList<KXGPXTrack>& tracks);
    bool isValid() const { return !myDisplayName.isEmpty() && myBoundingBox.isValid(); }

    // Far beyond any real place; a larger answer is not read at all.
    static const int MAX_ANSWER_BYTES = 16 * 1024 * 1024;
    static QList<KXOsmSearchResult> listFromJson(const QByteArray& answer);

    bool operator==(const KXOsmSearchResult& other) const
    {
        return myDisplayName == other.myDisplayName && myBoundingBox == other.myBoundingBox &&
               myPolygons == other.myPolygons;
    }

private:
    QString myDisplayName;
    KXGeoPositionRect myBoundingBox;
    QList<KXGPXTrack> myPolygons;
};

Q_DECLARE_METATYPE(KXOsmSearchResult)
