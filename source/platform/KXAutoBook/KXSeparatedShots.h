#pragma once

#include "KXFoto.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

// Keeps two shots of one moment off one double page. Where a book takes
// more photos than it has moments, the further photos are second shots of
// moments already in the book, and the page plan, which keeps a moment's
// photos together, would lay them side by side with the first. Each such
// shot changes place with a photo of the nearest double page where neither
// of the two meets a shot of its own moment; the number of photos on every
// page stays as planned. A shot that no such exchange can move stays.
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
