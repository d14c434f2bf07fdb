#pragma once

#include "KXSingleton.h"

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QPointer>

class QMenu;
#include <QStringList>

class KXDiskAccessSettings;
class KXMenu;
class QAction;

// The five projects opened or saved last (most recent first), kept in the
// settings under "recent.file.0" to "recent.file.4", and the recent-projects
// menu of the headline bar.
class KXRecentFilesManager : public QObject, public KXSingleton<KXRecentFilesManager>
{
    Q_OBJECT
    friend class KXSingleton<KXRecentFilesManager>;

public:
    static const QString myRegeditPrefix;
    static const int MAX_RECENT_FILES = 5;

    KXMenu* menu() const { return myMenu; }
    KXDiskAccessSettings* config() const;
    QStringList recentFiles() const { return myRecentFiles; }
    void update();
    void updateRecentFiles();
    void updateMenu();
    QString readRegistryEntry(const QString& prefix, int index) const;
    void writeConfigEntry(const QString& prefix, int index, const QString& value) const;
    bool fileShouldBeShown(const QString& path) const;
    // The program's own copies (cart items, autosave, temporary files) are
    // never the user's projects.
    static bool isInternalCopy(const QString& path);
    // The remembered projects that get an entry, most recent first.
    QStringList shownRecentFiles() const;
    QString createVisibleName(const QString& path) const;
    QList<QAction*> createRecentFilesOpenActions();
    void addRecentFilesOpenActionsToMenu(const QList<QAction*>& actions);
    void addLocalFilesOptions();
    void addPicVaultsActions();
    void addDebugActionsToMenu();

public slots:
    void convertLogFile();
    void registerRecentFile(const QFileInfo& theFile);

signals:
    void recentFilesChanged();

private:
    KXRecentFilesManager();
    ~KXRecentFilesManager() override;

    // The program's own folders, canonical and absolute, each ending in "/":
    // worked out once for a whole list of paths to test.
    static QStringList internalFolderPrefixes();
    static bool isInternalCopy(const QString& path, const QStringList& internalPrefixes);

    KXMenu* myMenu;
    QPointer<QMenu> myDebugMenu;
    QStringList myRecentFiles;
};
