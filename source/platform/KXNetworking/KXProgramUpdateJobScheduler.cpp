/*
 * Fetches keyaccount.json from the configured server into the data folder, either unattended or at
 * the user's request. Both ways use the same source, target and size cap and differ in how they
 * end: the automatic job reports by signal and quits the application, the user's check shows a
 * message and leaves it running. Without a server address both report failure and start no
 * download.
 */
#include "KXProgramUpdateJobScheduler.h"

#include "KXDirectoryConfig.h"
#include "KXDownload.h"
#include "KXRequest.h"
#include "KXServerAddress.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
// The key account's data is a few lines of JSON.
const qint64 KEY_ACCOUNT_CAP_BYTES = 1024 * 1024;
}

void KXProgramUpdateJobScheduler::scheduleAutomaticUpdateJob()
{
    const QUrl source = KXServerAddress::url(QStringLiteral("keyaccount.json"));
    if (source.isEmpty()) {
        // This failure is reported before the method returns, so connect to updateJobFinished
        // first and call it with the event loop running: quit() does nothing before exec().
        qWarning("automatic update: no server address configured");
        finish(false);
        return;
    }
    KXDownload::toFile(source, KXDirectoryConfig::dataHome() + QStringLiteral("/keyaccount.json"),
                       KEY_ACCOUNT_CAP_BYTES, this, [this](bool success) { finish(success); });
}

void KXProgramUpdateJobScheduler::finish(bool success)
{
    // Emitted before quitting, so that directly connected slots have run when the event loop is
    // told to end. Success and failure both quit.
    emit updateJobFinished(success);
    QCoreApplication::quit();
}

void KXProgramUpdateJobScheduler::scheduleStartupUpdateJob()
{
    // Starts no transfer itself; the work is up to whatever is connected to the signal.
    emit startupUpdateJobScheduled();
}

void KXProgramUpdateJobScheduler::checkForUpdates()
{
    const QUrl source = KXServerAddress::url(QStringLiteral("keyaccount.json"));
    const QString title = QCoreApplication::translate("KXProgramUpdateJobScheduler", "Nach Aktualisierungen suchen");
    if (source.isEmpty()) {
        KXRequest().information(title, QCoreApplication::translate("KXProgramUpdateJobScheduler",
                                                                   "Es ist kein Server für Aktualisierungen eingerichtet."));
        emit updateCheckFinished(false);
        return;
    }
    // The title is captured by value because the local may be gone when the download reports its
    // end.
    KXDownload::toFile(source, KXDirectoryConfig::dataHome() + QStringLiteral("/keyaccount.json"),
                       KEY_ACCOUNT_CAP_BYTES, this, [this, title](bool success) {
                           KXRequest request;
                           if (success)
                               request.information(title, QCoreApplication::translate(
                                                              "KXProgramUpdateJobScheduler",
                                                              "Die Programmdaten sind auf dem neuesten Stand."));
                           else
                               request.warning(title, QCoreApplication::translate(
                                                          "KXProgramUpdateJobScheduler",
                                                          "Die Suche nach Aktualisierungen ist fehlgeschlagen. "
                                                          "Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie "
                                                          "es später erneut."));
                           emit updateCheckFinished(success);
                       });
}
