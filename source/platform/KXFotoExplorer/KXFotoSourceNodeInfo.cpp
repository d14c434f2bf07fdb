/*
 * Reads the photos anew at each call, from the shared builder for a search or from the disk for a
 * folder.
 */
#include "KXFotoSourceNodeInfo.h"

#include "KXFotoBuilder.h"

#include <QDir>

KXFotoList KXFotoSourceNodeInfo::containedPhotos() const
{
    if (!myNode.isValid())
        return KXFotoList();
    if (myNode.isSearch())
        return KXFotoBuilder::instance()->searchResult();
    const QDir folder(myNode.url().toLocalFile());
    KXFotoList fotos = KXFotoBuilder::buildListOfComparableFotos(folder);
    KXFotoList videos;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
        const KXFoto candidate(file);
        if (candidate.isVideo())
            videos << candidate;
    }
    // Videos follow the builder's photos, so b.jpg comes before a.mp4.
    fotos.append(videos);
    return fotos;
}
