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
    // Whether the photo is one of the copies this container keeps: with
    // location bit 1 in its own (temporary) folder, with bit 2 in the
    // persistent folder.
    bool livesInMyDirectories(const KXFoto& foto, int location) const;
    static const int TEMPORARY = 1;
    static const int PERSISTENT = 2;
    // The photo as a project of this container uses it. This library reads
    // every photo where it lies and copies none into a container by itself,
    // so a photo is its own safe child, wherever it lies.
    KXFoto safeChild(const KXFoto& foto, int location) const;
    KXFotoList safeChildren(const KXFotoList& fotos, int location) const;
    // A still of the photo (a video frame) saved as a JPEG of its own in
    // this container's folder, the photo recorded as its root; an invalid
    // photo when it cannot be drawn or written. Media format, location and
    // nature say what the caller asks for; a JPEG in the temporary folder
    // is what is made here.
    KXFoto saveChildInNewFormat(const KXFoto& foto, int mediaFormat, int location, int nature);
    QString temporaryDir() const { return myFolder; }
    // Where files live that saved projects refer to (converted videos,
    // video frames and their kits): one folder under the program's data
    // folder, never cleaned up with a project.
    static QString persistentDir();
    // The converted form of the video made earlier; invalid when there is
    // none, or when its making has not ended well.
    KXFoto findSafeConvertedVideo(const KXFoto& video) const;
    // The path for a converted video of the file name.
    QString createSafeConvertedVideoFilename(const QString& fileName) const;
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
