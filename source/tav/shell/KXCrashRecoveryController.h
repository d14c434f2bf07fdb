#pragma once

#include "KXCrashRecoveryEntry.h"
#include "KXSingleton.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QObject>

class KXCrashDetector;

// Runs once at start-up after a run that ended abnormally: sends or deletes
// its crash logs, offers the projects left in safe regions for restoring,
// and removes empty safe regions.
class KXCrashRecoveryController : public QObject, public KXSingleton<KXCrashRecoveryController>
{
    Q_OBJECT
    friend class KXSingleton<KXCrashRecoveryController>;

public:
    // Crash logs.
    void resendOldCrashLogs();
    void handleCrashReports();
    void removeCrashLogs(const QList<QFileInfo>& logs);
    QString collectCrashLogComments();
    bool isTestClient() const;

    // Recovery.
    // The projects of crashed runs: those that can be restored, and those
    // whose copy cannot (invalid entries, kept for the user to decide; a
    // region without any copy is resolved at once). The copies are read
    // while the window keeps answering.
    KXCrashRecoveryEntryList createRecoverableFilesList();
    // Moves a copy that cannot be restored out of the temporary folder into
    // the folder of kept copies, named with the time it was written, and
    // resolves its crash. The path it got; empty when it could not move.
    QString keepAside(const KXCrashRecoveryEntry& entry);
    // Where copies that could not be restored are kept.
    static QString keptCopiesDirectory();
    // True when the entry's project was opened.
    bool recover(const KXCrashRecoveryEntry& entry);
    QDir renameDirectoryToCurrentProcessId(const KXCrashRecoveryEntry& entry, bool* ok);
    bool openProject(const QDir& folder, const KXCrashRecoveryEntry& entry);
    void resolveIssue(const KXCrashRecoveryEntry& entry);
    void warnRecoveryFailed();
    void cleanUp();

    KXCrashDetector* detector() const;
    bool maySendLogMessages() const;
    bool sendCrashLogsToServer(const QList<QFileInfo>& files, const QString& comment);

public slots:
    void checkForRecoverableFiles();

signals:
    void recoverableFilesChecked();

private:
    KXCrashRecoveryController() = default;
};
