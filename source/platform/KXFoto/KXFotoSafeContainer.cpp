/*
 * Decides by path prefix which photos belong to a project's temporary folder or the shared
 * persistent one, and makes JPEG stills and converted-video paths in them. Containers enter a
 * static list on construction and leave it on destruction, which lets one static call clean up all
 * living ones. Relations go to the parent-child registry, and the state of conversions comes from
 * the status registry.
 */
#include "KXFotoSafeContainer.h"

#include "KXDirectoryConfig.h"
#include "KXDrawable.h"
#include "KXFileHandler.h"
#include "KXFotoAccess.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoStatusRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

QList<KXFotoSafeContainer*> KXFotoSafeContainer::ourContainers;

KXFotoSafeContainer::KXFotoSafeContainer(const QString& folder) : myFolder(folder)
{
    QDir().mkpath(myFolder);
    ourContainers.append(this);
}

KXFotoSafeContainer::~KXFotoSafeContainer()
{
    ourContainers.removeAll(this);
}

KXFotoList KXFotoSafeContainer::excludeSafeChildren(const KXFotoList& fotos) const
{
    if (myFolder.isEmpty())
        return fotos;
    // The closing slash keeps sibling folders apart: "/tmp/p1/" does not match "/tmp/p10/a.jpg".
    const QString prefix = QDir(myFolder).absolutePath() + QLatin1Char('/');
    KXFotoList result;
    for (const KXFoto& foto : fotos) {
        if (!foto.path().startsWith(prefix))
            result << foto;
    }
    return result;
}

bool KXFotoSafeContainer::cleanUpTemporaryFolder()
{
    // A container without a folder has nothing to remove and counts as a success.
    return myFolder.isEmpty() || KXFileHandler::recursiveRemove(myFolder, false);
}

void KXFotoSafeContainer::cleanUpTemporaryFolders()
{
    for (KXFotoSafeContainer* container : qAsConst(ourContainers))
        container->cleanUpTemporaryFolder();
}

bool KXFotoSafeContainer::livesInMyDirectories(const KXFoto& foto, int location) const
{
    if (!foto.isValid())
        return false;
    auto inside = [&foto](const QString& folder) {
        // The empty check matters because QDir of an empty path means the current directory, whose
        // photos would then match.
        return !folder.isEmpty() && foto.path().startsWith(QDir(folder).absolutePath() + QLatin1Char('/'));
    };
    return ((location & TEMPORARY) && inside(myFolder)) || ((location & PERSISTENT) && inside(persistentDir()));
}

KXFoto KXFotoSafeContainer::safeChild(const KXFoto& foto, int) const
{
    return foto;
}

KXFotoList KXFotoSafeContainer::safeChildren(const KXFotoList& fotos, int location) const
{
    KXFotoList children;
    for (const KXFoto& foto : fotos)
        children << safeChild(foto, location);
    return children;
}

KXFoto KXFotoSafeContainer::saveChildInNewFormat(const KXFoto& foto, int, int, int)
{
    const QImage still = KXFotoAccess::fullRes(foto, 4, 13).image();
    // The folder is made again here, since cleanUpTemporaryFolder may have removed it after the
    // constructor ran.
    if (still.isNull() || !QDir().mkpath(myFolder))
        return KXFoto();
    const QString path = QDir(myFolder).filePath(foto.filenameHint() + QStringLiteral(".jpg"));
    // A file already at this path is kept and returned as the child, not overwritten.
    if (!QFileInfo::exists(path) && !still.save(path, "JPEG", 95))
        return KXFoto();
    const KXFoto child(path);
    KXFotoParentChildRelationshipRegistry::instance()->add(foto, child, KXFotoRelationshipRoot);
    return child;
}

QString KXFotoSafeContainer::persistentDir()
{
    const QString folder = QDir(KXDirectoryConfig::dataHome()).filePath(QStringLiteral("safecontainer"));
    QDir().mkpath(folder);
    return folder;
}

KXFoto KXFotoSafeContainer::findSafeConvertedVideo(const KXFoto& video) const
{
    const KXFoto converted(
        createSafeConvertedVideoFilename(KXMediaFormat(KXMediaFormat::Mp4Video).createFilename(video.filenameHint(), QString())));
    const int status = KXFotoStatusRegistry::instance()->manifestationStatus(converted);
    // A file may exist while it is still being written, so InProgress is refused as well as
    // Failed; Unknown is accepted for files that have no status in this process.
    const bool ended = status == KXFotoStatusRegistry::Unknown || status == KXFotoStatusRegistry::Manifested;
    return ended && converted.exists() ? converted : KXFoto();
}

QString KXFotoSafeContainer::createSafeConvertedVideoFilename(const QString& fileName) const
{
    return QDir(persistentDir()).filePath(fileName);
}
