#pragma once

#include "KXCrashDetectorEntry.h"
#include "KXSingleton.h"

#include <QDir>
#include <QFileInfoList>
#include <QList>

// Notices runs that ended without end(). Each started run leaves a marker
// file "<pid>.run" in the folder "runs" of the data folder; end() removes
// it. A marker of a process that no longer lives is a crash; the marker's
// last change is taken as the crash time; "<pid>.reported" marks a crash
// that was already reported. Safe regions are folders of the temporary
// folder whose name ends in "_<pid>"; a safe region of a dead process that
// has not been resolved is left to the recovery, one of this process or of
// a living one is in use. Resolving a crash removes its markers, so its
// region counts as one of an ended run from then on.
class KXCrashDetector : public KXSingleton<KXCrashDetector>
{
    friend class KXSingleton<KXCrashDetector>;

public:
    void start();
    void end();
    bool isRunning() const { return myRunning; }
    QList<KXCrashDetectorEntry> unreportedCrashes() const;
    void markAsReported(qint64 processId);
    // Folders below the given folder that belong to no living run.
    QFileInfoList findDeletableDirectories(const QString& folder) const;

    static QString runsDirectory();

    // Safe regions in the temporary folder of runs that crashed and are
    // not resolved yet, in name order.
    QList<KXCrashDetectorEntry> findRecoverableDirectories() const;
    // The crash is not offered again.
    void markAsResolved(const KXCrashDetectorEntry& entry);
    // Renames a safe region "<name>_<pid>" to "<name>_<this pid>" and
    // returns the renamed folder; ok is false (and the folder unchanged)
    // when that fails.
    QDir renameDirToCurrentDirectoryPraefix(const QDir& folder, bool* ok);
    static bool processIsAlive(qint64 processId);
    // The safe region of the product edited now: kept beside the run's
    // marker ("<pid>.container"), so what a crashed run worked on can be found.
    void setSafeContainer(const QString& folder);
    QString safeContainer() const { return mySafeContainer; }

private:
    KXCrashDetector() = default;
    bool myRunning = false;
    QString mySafeContainer;
};
