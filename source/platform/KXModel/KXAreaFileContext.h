#pragma once

#include <QDir>
#include <QString>

// Where the photos of a stored area lie: a project folder against which
// relative paths are read (bundle folders keep their photos beside the
// project), and a bundle folder within which paths are written relative.
struct KXAreaFileContext
{
    QString projectFolder;
    QString bundleFolder;

    QString photoPathToStore(const QString& path) const
    {
        if (bundleFolder.isEmpty() || !path.startsWith(bundleFolder + QLatin1Char('/')))
            return path;
        return path.mid(bundleFolder.size() + 1);
    }
    QString photoPathFromStore(const QString& path) const
    {
        if (path.isEmpty() || projectFolder.isEmpty() || !QDir::isRelativePath(path))
            return path;
        return QDir::cleanPath(QDir(projectFolder).absoluteFilePath(path));
    }
};
