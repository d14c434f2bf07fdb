#pragma once

#include "KXFoto.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

// Keeps two shots of one moment off one double page. Where a book takes
// more photos than it has moments, the further photos are second shots of
// moments already in the book, and the page plan, which keeps a moment's
// photos together, would lay them side by side with the first. Such shots
// change place with photos of the later double pages, one shot to each
// double page in the order they were taken, so that a moment's shots (its
// near-duplicates among them) still follow one another as taken: never
// back before the first, never beyond a later shot of the moment. An
// exchange brings a photo back to the shot's double page only where that
// photo's moment keeps its order too and meets no shot of its own there;
// the number of photos on every page stays as planned. A shot that no such
// exchange can move stays.
class KXSeparatedShots
{
public:
    // pages: the photos of each page; doublePageOf: the double page of each
    // page (pages of one double page share a number); momentOf: the moment
    // (the selection's scene) of each photo's path, photos not in it being
    // moments of their own.
    static void separate(QList<KXFotoList>& pages, const QVector<int>& doublePageOf,
                         const QHash<QString, QString>& momentOf);
};
