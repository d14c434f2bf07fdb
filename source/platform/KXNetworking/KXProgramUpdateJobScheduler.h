#pragma once

#include "KXSingleton.h"

#include <QObject>

// Runs the update job: asks the server for the key account's current data
// ("<server>/keyaccount.json") and stores it in the writable resource
// folder. The automatic update ends the application when its job is done.
class KXProgramUpdateJobScheduler : public QObject, public KXSingleton<KXProgramUpdateJobScheduler>
{
    Q_OBJECT
    friend class KXSingleton<KXProgramUpdateJobScheduler>;

public slots:
    void scheduleAutomaticUpdateJob();
    // Checks for updates in the background at start; ends nothing.
    void scheduleStartupUpdateJob();
    // The user's "Nach Aktualisierungen suchen": fetches the key account's
    // current data now and tells the user how it went.
    void checkForUpdates();

signals:
    void updateJobFinished(bool success);
    void startupUpdateJobScheduled();
    void updateCheckFinished(bool success);

private:
    KXProgramUpdateJobScheduler() = default;
    void finish(bool success);
};
