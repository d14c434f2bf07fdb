#pragma once

#include "KXGPXTrackSelection.h"

#include <QDir>
#include <QDomElement>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>

class KXAreaAbstract;
class KXDeferredTrackTexts;

// Where the photos of a stored area lie: a project folder against which
// relative paths are read (bundle folders keep their photos beside the
// project), and a bundle folder within which paths are written relative.
struct KXAreaFileContext
{
    QString projectFolder;
    QString bundleFolder;
    // A production copy of the project names the files prepared for each
    // area (its image, its mask); those in productionFolder are written
    // relative to it, so that the copy moves with its folder.
    QMap<const KXAreaAbstract*, QString> productionImages;
    QMap<const KXAreaAbstract*, QString> productionMasks;
    QString productionFolder;
    // The tracks of the map elements of a double page, read beside the
    // window before its areas are built (KXDoublePageReading): by the line
    // and column of each element in the double page's text.
    QHash<QPair<int, int>, KXGPXTrackSelection> tracksReadAside;

    // The tracks of a map's element: read aside, else read now.
    KXGPXTrackSelection tracksOf(const QDomElement& map) const;

    // When set, the tracks' points are written by it on the thread that
    // writes the document (KXDeferredTrackTexts).
    std::shared_ptr<KXDeferredTrackTexts> deferredTracks;

    // A copy that travels with its photos (to the cloud photo store) names
    // each photo by the name it has beside the copy.
    QMap<QString, QString> photoNames;

    QString photoPathToStore(const QString& path) const
    {
        const auto named = photoNames.constFind(path);
        if (named != photoNames.constEnd())
            return named.value();
        if (bundleFolder.isEmpty() || !path.startsWith(bundleFolder + QLatin1Char('/')))
            return path;
        return path.mid(bundleFolder.size() + 1);
    }
    QString productionPathToStore(const QString& path) const
    {
        if (productionFolder.isEmpty() || !path.startsWith(productionFolder + QLatin1Char('/')))
            return path;
        return path.mid(productionFolder.size() + 1);
    }
    QString photoPathFromStore(const QString& path) const
    {
        if (path.isEmpty() || projectFolder.isEmpty() || !QDir::isRelativePath(path))
            return path;
        return QDir::cleanPath(QDir(projectFolder).absoluteFilePath(path));
    }
};
