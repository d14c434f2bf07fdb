/*
 * Each load, first or repeated, runs through initTemplateRegistry(): it lists the XML files,
 * renews the watched paths, has the registry reload and then emits the signal. Changes on disk
 * only start a single-shot timer, whose timeout calls the same method with the folder remembered
 * from the last load.
 */
#include "KXTemplateRegistryWatcher.h"

#include "KXDirectoryConfig.h"
#include "KXTemplateRegistry.h"

#include <QDirIterator>

KXTemplateRegistryWatcher::KXTemplateRegistryWatcher()
{
    myReloadTimer.setSingleShot(true);
    myReloadTimer.setInterval(RELOAD_DELAY_MS);
    connect(&myReloadTimer, &QTimer::timeout, this, [this] { initTemplateRegistry(myFolder); });
    // Starting a running timer begins its interval again: ten changes 50 ms apart cause one
    // reload, 200 ms after the last.
    connect(&myWatcher, &QFileSystemWatcher::directoryChanged, &myReloadTimer, qOverload<>(&QTimer::start));
    connect(&myWatcher, &QFileSystemWatcher::fileChanged, &myReloadTimer, qOverload<>(&QTimer::start));
}

void KXTemplateRegistryWatcher::initTemplateRegistry(const QString& folder)
{
    myFolder = folder.isEmpty() ? KXDirectoryConfig::resource(QStringLiteral("templates")) : folder;
    myFiles.clear();
    QDirIterator it(myFolder, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        myFiles << it.next();
    myFiles.sort();
    // Watching begins before the registry reads, so a change made during the read still brings
    // another reload.
    watch();
    KXTemplateRegistry::instance()->reload(myFolder);
    myInitialized = true;
    emit templatesReloaded();
}

void KXTemplateRegistryWatcher::watch()
{
    // QFileSystemWatcher stops watching a file once it is removed or replaced, and does not
    // descend into subfolders, so the paths are collected anew on each load. Qt warns about an
    // empty list, hence the checks.
    if (!myWatcher.directories().isEmpty())
        myWatcher.removePaths(myWatcher.directories());
    if (!myWatcher.files().isEmpty())
        myWatcher.removePaths(myWatcher.files());
    QStringList paths = {myFolder};
    QDirIterator it(myFolder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    paths << myFiles;
    myWatcher.addPaths(paths);
}
