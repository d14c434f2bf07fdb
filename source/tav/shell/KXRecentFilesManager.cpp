/*
 * Keeps a list of absolute project paths, most recent first, and mirrors it in the settings and in
 * a menu. The constructor fills the list from the settings; later the load controller's signal
 * brings each file to registerRecentFile(), which reorders the list and calls update(). That
 * writes the settings, rebuilds the menu and then emits recentFilesChanged(), so listeners find
 * both up to date. Paths inside the program's own folders are refused both on reading and on
 * registering.
 */
#include "KXRecentFilesManager.h"

#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXBasisSettings.h"
#include "KXDirectoryConfig.h"
#include "KXDiskAccessSettings.h"
#include "KXLogger.h"
#include "KXMenu.h"
#include "KXModelLoadController.h"
#include "KXPlatformIndependent.h"
#include "KXRequestDiskAccess.h"
#include "KXSettingsLock.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>

const QString KXRecentFilesManager::myRegeditPrefix = QStringLiteral("recent.file.");

KXRecentFilesManager::KXRecentFilesManager() : myMenu(new KXMenu())
{
    myMenu->setObjectName(QStringLiteral("recentFilesManagerMenu"));
    {
        // The inner block ends the lock before the menu is built; only the reading of the slots is
        // covered by it.
        KXSettingsLock lock;
        const QStringList internalPrefixes = internalFolderPrefixes();
        for (int index = 0; index < MAX_RECENT_FILES; ++index) {
            // An empty slot is skipped and does not end the list: with only slots 0 and 2 filled,
            // the list gets two paths, and the next update() stores them in slots 0 and 1.
            const QString path = readRegistryEntry(myRegeditPrefix, index);
            // Copies remembered by an earlier version stay out of the menu.
            if (!path.isEmpty() && !isInternalCopy(path, internalPrefixes))
                myRecentFiles << path;
        }
    }
    updateMenu();
    connect(KXModelLoadController::instance(), &KXModelLoadController::registerRecentFile, this,
            &KXRecentFilesManager::registerRecentFile);
    // The controller is looked up when an entry is chosen, not bound now:
    // the menu outlives a controller that is replaced.
    connect(myMenu, &KXMenu::fileInfoTriggered, this,
            [](const QFileInfo& file) { KXApplicationController::instance()->loadProjectFromFile(file); });
}

KXRecentFilesManager::~KXRecentFilesManager()
{
    // The menu has no parent, so it is deleted here; the entries and the debug sub-menu are its
    // children and go with it.
    delete myMenu;
}

KXDiskAccessSettings* KXRecentFilesManager::config() const
{
    return KXDiskAccessSettings::instance();
}

QString KXRecentFilesManager::readRegistryEntry(const QString& prefix, int index) const
{
    const QString key = prefix + QString::number(index);
    if (!config()->doesEntryExist(key))
        return QString();
    return config()->value(key, QString()).toString();
}

void KXRecentFilesManager::writeConfigEntry(const QString& prefix, int index, const QString& value) const
{
    const QString key = prefix + QString::number(index);
    // An empty value removes the key, so a list that has become shorter leaves no old path behind
    // in a higher slot.
    if (value.isEmpty())
        config()->deleteEntry(key);
    else
        config()->writeEntry(key, value, false);
}

void KXRecentFilesManager::registerRecentFile(const QFileInfo& theFile)
{
    const QString path = theFile.absoluteFilePath();
    if (isInternalCopy(path))
        return;
    // With the path already in front nothing would change, so the settings write, the menu rebuild
    // and the signal are all skipped.
    if (!myRecentFiles.isEmpty() && myRecentFiles.first() == path)
        return;
    // Removing before prepending keeps a path in the list once: A, B, C with C registered becomes
    // C, A, B.
    myRecentFiles.removeAll(path);
    myRecentFiles.prepend(path);
    while (myRecentFiles.size() > MAX_RECENT_FILES)
        myRecentFiles.removeLast();
    update();
}

bool KXRecentFilesManager::isInternalCopy(const QString& path)
{
    return isInternalCopy(path, internalFolderPrefixes());
}

bool KXRecentFilesManager::isInternalCopy(const QString& path, const QStringList& internalPrefixes)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    // The canonical path sees through symbolic links into an internal folder. It is empty for a
    // file that does not exist, which is then judged by its absolute path alone.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const QString& prefix : internalPrefixes) {
        if (file.startsWith(prefix) || (!canonical.isEmpty() && canonical.startsWith(prefix)))
            return true;
    }
    return false;
}

QStringList KXRecentFilesManager::internalFolderPrefixes()
{
    // Looked up anew for every list: the folders may move between lists
    // (a changed temporary folder), and a folder made since has a canonical
    // path now.
    QStringList prefixes;
    const QStringList folders = {KXBasisSettings::instance()->temporaryDirectory(), KXDirectoryConfig::shopCartPath(),
                                 KXDirectoryConfig::fotoOrderPath()};
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        for (const QString& root : {QDir(folder).canonicalPath(), QDir(folder).absolutePath()}) {
            if (root.isEmpty())
                continue;
            // The closing slash limits a match to whole folder names: "/tmp/tav/" covers
            // "/tmp/tav/a" but not "/tmp/tavern/a".
            prefixes << (root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        }
    }
    return prefixes;
}

// Filters for display only: a hidden path stays in the list and in the settings, and gets its
// entry again at a later rebuild once the file is there.
QStringList KXRecentFilesManager::shownRecentFiles() const
{
    QStringList shown;
    for (const QString& path : myRecentFiles) {
        if (fileShouldBeShown(path))
            shown << path;
    }
    return shown;
}

void KXRecentFilesManager::update()
{
    updateRecentFiles();
    updateMenu();
    emit recentFilesChanged();
}

void KXRecentFilesManager::updateRecentFiles()
{
    KXSettingsLock lock;
    // value() gives an empty string past the end of the list, so all five slots are visited: with
    // two paths, slots 0 and 1 are written and 2 to 4 deleted.
    for (int index = 0; index < MAX_RECENT_FILES; ++index)
        writeConfigEntry(myRegeditPrefix, index, myRecentFiles.value(index));
    KXSettings::syncSettings();
}

// The debug menu pointer is a QPointer: it is null before the first debug menu and after its
// deletion, when deleting it does nothing. The order of the three add calls is the order of the
// entries.
void KXRecentFilesManager::updateMenu()
{
    // clear() takes the actions off but leaves a sub-menu alive.
    delete myDebugMenu;
    myMenu->clear();
    addLocalFilesOptions();
    addPicVaultsActions();
    addDebugActionsToMenu();
}

bool KXRecentFilesManager::fileShouldBeShown(const QString& path) const
{
    if (QFileInfo::exists(path))
        return true;
    // A missing file keeps its entry unless its path starts with one of the platform's prefixes;
    // case is ignored in that comparison.
    for (const QString& prefix : KXPlatformIndependent::instance()->pathPrefixesHidingMissingRecentFiles()) {
        if (path.startsWith(prefix, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QString KXRecentFilesManager::createVisibleName(const QString& path) const
{
    const QFileInfo file(path);
    // For a file directly inside a folder ending in ".xvbk" the folder is shown instead. With
    // documents in "/home/u/Documents" (17 characters), "/home/u/Documents/Trip.xvbk/x" is first
    // cut to the folder and then, from position 18, to "Trip.xvbk".
    QString text = file.absolutePath().endsWith(QLatin1String(".xvbk")) ? file.absolutePath() : path;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && text.startsWith(documents, Qt::CaseSensitive))
        text = text.mid(documents.length() + (documents.endsWith(QLatin1Char('/')) ? 0 : 1));
    return text;
}

QList<QAction*> KXRecentFilesManager::createRecentFilesOpenActions()
{
    QList<QAction*> actions;
    for (const QString& path : shownRecentFiles()) {
        auto* action = new QAction(createVisibleName(path), myMenu);
        // The text may be shortened, so the full path travels with the action as its data.
        action->setData(path);
        actions << action;
    }
    return actions;
}

void KXRecentFilesManager::addRecentFilesOpenActionsToMenu(const QList<QAction*>& actions)
{
    myMenu->addActions(actions);
    myMenu->addSeparator();
}

void KXRecentFilesManager::addLocalFilesOptions()
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    const QList<QAction*> actions = createRecentFilesOpenActions();
    // The registry never keeps the actions of an earlier, cleared menu.
    registry->setRecentFilesOpenActions(actions);
    if (!actions.isEmpty())
        addRecentFilesOpenActionsToMenu(actions);
    registry->addActionsToMenu({112, 0, 29, 30}, myMenu);
}

void KXRecentFilesManager::addPicVaultsActions()
{
    KXActionRegistry::instance()->addActionsToMenu({0, 409, 408, 411, 413}, myMenu);
}

void KXRecentFilesManager::addDebugActionsToMenu()
{
    if (!KXBasisSettings::instance()->runsInMasterMode())
        return;
    myMenu->addSeparator();
    QMenu* debug = myMenu->addMenu(QStringLiteral("debug"));
    // Remembered so that the next updateMenu() can delete it, since clear() would leave it as a
    // child of the menu.
    myDebugMenu = debug;
    debug->addAction(tr("Konvertiert Log-File"), this, &KXRecentFilesManager::convertLogFile);
    debug->addAction(KXActionRegistry::instance()->action(225));
}

void KXRecentFilesManager::convertLogFile()
{
    const QString path = KXRequestDiskAccess::instance()->getOpenFileName(
        3, QString(), tr("Geben Sie das Log-File an"), QStringLiteral("Log Files (*.log)"));
    if (!path.isEmpty())
        KXLogger::instance()->decodeLogFile(path);
}
