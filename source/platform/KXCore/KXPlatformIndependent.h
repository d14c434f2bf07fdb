#pragma once

#include "KXSingleton.h"

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

// Platform services. This is the Linux variant: no sandbox, every access
// grant succeeds, no off-loaded files. Waiting can be replaced by tests.
class KXPlatformIndependent : public QObject, public KXSingleton<KXPlatformIndependent>
{
    Q_OBJECT
    friend class KXSingleton<KXPlatformIndependent>;

public:
    // First set-up step, before the application object exists.
    virtual void setup(const QString& programPath);
    // Second set-up step.
    virtual void setup();
    QString programPath() const { return myProgramPath; }

    // Returns after the given number of milliseconds.
    virtual void wait(int milliseconds);
    // Lets the calling thread sleep for the given number of microseconds,
    // without processing events.
    virtual void sleep(int microseconds);
    void setWaitFunction(std::function<void(int)> waitFunction);

    bool isSandboxed() const { return false; }
    bool is64Bit() const { return sizeof(void*) == 8; }
    // Memory figures for the log of a process short of memory, in MB:
    // what the process holds in RAM, and what the system can still give;
    // -1 when the system does not tell.
    virtual qint64 residentMemoryInMB() const;
    virtual qint64 availableMemoryInMB() const;
    // Access grants of sandboxed platforms; here every grant succeeds.
    bool openAccessToUrl(const QString& url) { (void)url; return true; }
    void releaseAccessToUrl(const QString& url) { (void)url; }
    // Cloud place-holders of a folder that are not on the disk yet: none here.
    QStringList offLoadedFiles(const QString& folder) const { (void)folder; return {}; }
    void requestDownloadOfOffLoadedFiles(const QString& folder) { (void)folder; }
    // Path prefixes under which a missing recent project is hidden (places
    // that are gone for good, not volumes that may come back).
    QStringList pathPrefixesHidingMissingRecentFiles() const;
    // A further instance of the program can be started (and is, by clone).
    bool canStartSecondInstance() const { return !myProgramPath.isEmpty(); }
    bool canCloneProgram() const { return canStartSecondInstance(); }
    bool cloneProgram();
    // Starts a program with arguments without waiting for it.
    bool startDetached(const QString& program, const QStringList& arguments);
    QString osType() const { return QStringLiteral("linux"); }
    // The folder offered when no other is known: the user's home.
    QString defaultFolder() const;
    // Opens the address in the system browser. Emits linkCouldNotBeOpened
    // when that fails: at once for an address that is none, later when the
    // desktop's opener reports that it found no browser. False only in the
    // first case.
    bool openUrlInSystemBrowser(const QString& url);
    // Addresses of the scheme go to the receiver's method (as with
    // QDesktopServices::setUrlHandler) instead of the system browser; an
    // empty receiver gives the scheme back to the browser.
    void setUrlHandler(const QString& scheme, QObject* receiver, const char* method);
    // Opens a file or folder with the desktop's own program for it (its
    // image viewer or file manager, through xdg-open), without waiting;
    // false when the desktop has no such program.
    bool openWithDesktop(const QString& path);

    // Crash logs. Here they are the files of the folder "crashlogs" of the
    // data folder (the system's crash handler is pointed there); a log
    // goes alone, without further files.
    bool handlesCrashLogs() const { return true; }
    static QString crashLogDirectory();
    // The logs written after the given time (seconds since the epoch).
    QList<QFileInfo> crashLogsSince(qint64 secondsSinceEpoch) const;
    bool mayDeleteCrashLogs() const { return true; }
    QList<QFileInfo> crashLogFilesToSend(const QList<QFileInfo>& logs) const { return logs; }
    // Photos can be edited in the program's own photo editor.
    bool offersFotoEditor() const { return myFotoEditorOffered; }
    void setFotoEditorOffered(bool offered) { myFotoEditorOffered = offered; }
    // Where new projects go and what they are. Here: the documents folder
    // is not the default one (the last used folder is), and projects are
    // plain files; both can be set (other platforms, tests).
    bool documentsFolderIsDefaultProjectFolder() const { return myDocumentsFolderIsDefault; }
    void setDocumentsFolderIsDefaultProjectFolder(bool isDefault) { myDocumentsFolderIsDefault = isDefault; }
    bool projectsAreBundleFolders() const { return myBundleFolders; }
    void setProjectsAreBundleFolders(bool bundles) { myBundleFolders = bundles; }
    // A bundle folder was made: platforms that show such folders as one
    // file learn of it. The folders announced in this run are kept.
    virtual void announceBundleFolder(const QUrl& folder) { myAnnouncedBundleFolders << folder; }
    QList<QUrl> announcedBundleFolders() const { return myAnnouncedBundleFolders; }
    // The user's own layouts were written (or tried to be) to the file:
    // platforms that back such files up learn of it. The last one is kept.
    virtual void userLayoutsSaved(const QFileInfo& file) { myLastUserLayoutsFile = file; }
    QFileInfo lastUserLayoutsFile() const { return myLastUserLayoutsFile; }
    // A file the program wrote for keeping (an order log, for example):
    // platforms that mark or back up such files learn of it. The last one
    // is kept.
    virtual void treatNewlyWrittenFile(const QFileInfo& file) { myLastNewlyWrittenFile = file; }
    QFileInfo lastNewlyWrittenFile() const { return myLastNewlyWrittenFile; }
    // Progress of a long task shown outside the window (dock or task bar
    // on other platforms). Here the last report is only kept.
    virtual void applicationProgressReset(int value) { myProgressStep = value; myProgressMaximum = 0; }
    virtual void applicationProgressUpdate(int step, int maximum, const QString& task, QWidget* window)
    {
        (void)task;
        (void)window;
        myProgressStep = step;
        myProgressMaximum = maximum;
    }
    int applicationProgressStep() const { return myProgressStep; }
    int applicationProgressMaximum() const { return myProgressMaximum; }
    // An order run begins and ends: platforms that would put an idle
    // machine to sleep keep it awake in between unless mayIdle is true.
    // Linux leaves that to the desktop; the state is only kept. A second
    // begin without an end changes nothing.
    virtual void beginOrderRun(bool mayIdle)
    {
        myOrderRunMayIdle = mayIdle;
        myOrderRunning = true;
    }
    virtual void endOrderRun() { myOrderRunning = false; }
    bool orderRunning() const { return myOrderRunning; }
    bool orderRunMayIdle() const { return myOrderRunMayIdle; }

signals:
    void linkCouldNotBeOpened(const QString& url);

private:
    KXPlatformIndependent() = default;
    QString myProgramPath;
    std::function<void(int)> myWaitFunction;
    // Schemes whose addresses a handler of the program takes.
    QSet<QString> myHandledSchemes;
    bool myFotoEditorOffered = true;
    bool myDocumentsFolderIsDefault = false;
    bool myBundleFolders = false;
    QList<QUrl> myAnnouncedBundleFolders;
    QFileInfo myLastUserLayoutsFile;
    QFileInfo myLastNewlyWrittenFile;
    int myProgressStep = 0;
    int myProgressMaximum = 0;
    bool myOrderRunning = false;
    bool myOrderRunMayIdle = true;
};
