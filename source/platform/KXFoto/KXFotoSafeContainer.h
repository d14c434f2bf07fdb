#pragma once

#include "KXFoto.h"

#include <QDir>
#include <QList>
#include <QString>

// The temporary folder of an open project ("safe region"): copies of the
// photos it uses live there while the project is edited.
class KXFotoSafeContainer
{
public:
    explicit KXFotoSafeContainer(const QString& folder);
    ~KXFotoSafeContainer();

    QString folder() const { return myFolder; }
    // Whether the photo is one of this container's own copies. The location
    // (temporary 1, persistent 2, or both) makes no difference: the
    // container has one folder for both.
    bool livesInMyDirectories(const KXFoto& foto, int location) const;
    QDir persistentDir() const { return QDir(myFolder); }
    // The list without the photos that are this container's own copies.
    KXFotoList excludeSafeChildren(const KXFotoList& fotos) const;
    // Empties the folder and removes it.
    bool cleanUpTemporaryFolder();
    // Cleans the folders of every container of this process.
    static void cleanUpTemporaryFolders();

private:
    QString myFolder;
    static QList<KXFotoSafeContainer*> ourContainers;
};
