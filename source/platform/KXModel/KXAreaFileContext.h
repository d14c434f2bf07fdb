#pragma once

#include <QDir>
#include <QMap>
#include <QString>

class KXAreaAbstract;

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
