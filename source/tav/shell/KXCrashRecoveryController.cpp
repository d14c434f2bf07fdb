/*
 * Handles what a crashed run left behind, in two stages driven by checkForRecoverableFiles().
 * First the crash logs are sent again, sent or deleted, depending on the user's decision. Then the
 * safe regions the crash detector finds are turned into entries, the user picks one in the dialog,
 * and its folder is renamed for this process before the project is loaded from it. A crash is
 * marked as resolved only once its project is open, its copy has been kept aside, or there was no
 * copy at all. Empty regions are removed last.
 */
#include "KXCrashRecoveryController.h"

#include "KXApplicationController.h"
#include "KXBasisSettings.h"
#include "KXCrashDetector.h"
#include "KXCrashRecoveryDialog.h"
#include "KXCrashReportSender.h"
#include "KXDirectoryConfig.h"
#include "KXFileHandler.h"
#include "KXGUISettings.h"
#include "KXGeneralSettings.h"
#include "KXKeyAccount.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXReloadableResourcesManager.h"
#include "KXRequest.h"
#include "KXRequestCommon.h"
#include "KXResponsiveWait.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSizeGrip>
#include <QTextEdit>

namespace {
// How long after a crash a test client is asked what happened.
const qint64 COMMENT_WINDOW_SECONDS = 7200;

int nowInSeconds()
{
    return static_cast<int>(QDateTime::currentSecsSinceEpoch());
}
}

// The signal at the end is emitted on every path, whether or not there was anything to recover or
// the recovery succeeded, so listeners can wait for it.
void KXCrashRecoveryController::checkForRecoverableFiles()
{
    if (KXPlatformIndependent::instance()->handlesCrashLogs()) {
        resendOldCrashLogs();
        handleCrashReports();
    }
    const KXCrashRecoveryEntryList entries = createRecoverableFilesList();
    if (!entries.isEmpty()) {
        KXCrashRecoveryDialog dialog(QApplication::activeWindow(), entries);
        // An accepted dialog alone is not enough: the selected entry is invalid when nothing
        // restorable was chosen.
        if (KXRequest::execDialog(&dialog) && dialog.selectedEntry().isValid())
            recover(dialog.selectedEntry());
    }
    cleanUp();
    emit recoverableFilesChecked();
}

// Logs that no longer exist are dropped from the stored list before sending, so they are not tried
// again at later starts. These logs go out without a comment.
void KXCrashRecoveryController::resendOldCrashLogs()
{
    QList<QFileInfo> waiting;
    for (const QString& path : KXGeneralSettings::instance()->crashLogsYetToSend()) {
        const QFileInfo log(path);
        if (log.exists())
            waiting << log;
    }
    KXGeneralSettings::instance()->setCrashLogsYetToSend(waiting);
    if (!waiting.isEmpty())
        sendCrashLogsToServer(waiting, QString());
}

void KXCrashRecoveryController::handleCrashReports()
{
    // Without a usable collector address the user is not asked, and the time of the last check
    // stays unchanged, so the same logs are found again once there is one.
    const QUrl collector = KXReloadableResourcesManager::instance()->crashLogCollectURL();
    if (!collector.isValid() || collector.isEmpty())
        return;
    KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    QList<QFileInfo> logs = platform->crashLogsSince(KXGeneralSettings::instance()->lastCrashLogCheck());
    if (logs.isEmpty())
        return;
    KXDecision decision = KXGUISettings::instance()->sendCrashLogsDecision();
    if (!decision.isDecided())
        decision = KXRequestCommon::instance()->sendCrashLogQuestion();
    // Closed without a choice: nothing is sent, and the logs stay new, so
    // the question comes again at the next start.
    if (!decision.isDecided())
        return;
    // This decision deletes the logs instead of sending them. The check time moves forward here
    // too, because removeCrashLogs() may not be allowed to delete and the same logs would
    // otherwise come up again.
    if (decision.value() == 2) {
        KXGeneralSettings::instance()->setLastCrashLogCheck(nowInSeconds());
        removeCrashLogs(logs);
        return;
    }
    QString comment;
    // A log is written once: its last change is its creation.
    const qint64 firstLogWritten = logs.first().lastModified().toSecsSinceEpoch();
    // The window is 7200 seconds, or two hours: for a log last written at 10:00 a test client is
    // asked until just before 12:00. The first log in the list decides for all of them.
    if (QDateTime::currentSecsSinceEpoch() < firstLogWritten + COMMENT_WINDOW_SECONDS && isTestClient())
        comment = collectCrashLogComments();
    logs = platform->crashLogFilesToSend(logs);
    sendCrashLogsToServer(logs, comment);
    // The next check asks for logs since this moment, so the ones handled here are not offered
    // twice.
    KXGeneralSettings::instance()->setLastCrashLogCheck(nowInSeconds());
}

void KXCrashRecoveryController::removeCrashLogs(const QList<QFileInfo>& logs)
{
    if (!KXPlatformIndependent::instance()->mayDeleteCrashLogs())
        return;
    for (const QFileInfo& log : logs) {
        if (log.exists())
            QFile::remove(log.absoluteFilePath());
    }
}

// The text is returned however the dialog was closed, since the result of execDialog() is not
// looked at. An untouched field gives an empty comment.
QString KXCrashRecoveryController::collectCrashLogComments()
{
    auto* dialog = new QDialog(nullptr, Qt::Sheet);
    dialog->setModal(true);
    dialog->setWindowTitle(tr("Feedback zum letzten Absturz für Testclients"));
    auto* grid = new QGridLayout(dialog);
    grid->setSpacing(10);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(new QLabel(tr("Kommentare zum Absturz: Was ist passiert? Was wurde kurz vorher genau getan?"),
                               dialog),
                    0, 0, 1, 3);
    auto* text = new QTextEdit(dialog);
    text->setProperty("cssstyle", QStringLiteral("defaultQTextEdit"));
    grid->addWidget(text, 1, 0, 1, 3);
    auto* send = new QPushButton(tr("Kommentar absenden"), dialog);
    send->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    grid->addWidget(send, 2, 1);
    connect(send, &QPushButton::clicked, dialog, &QDialog::accept);
    dialog->resize(700, 350);
    dialog->setSizeGripEnabled(true);
    KXRequest::execDialog(dialog);
    // Read before the dialog is deleted, because the text field is its child and goes with it.
    const QString comment = text->toPlainText();
    delete dialog;
    return comment;
}

bool KXCrashRecoveryController::isTestClient() const
{
    return KXKeyAccount::instance()->isTestClient();
}

KXCrashRecoveryEntryList KXCrashRecoveryController::createRecoverableFilesList()
{
    KXCrashRecoveryEntryList entries;
    KXResponsiveWait wait(tr("Gesicherte Projekte werden geprüft …"));
    for (const KXCrashDetectorEntry& detectorEntry : detector()->findRecoverableDirectories()) {
        // Only folders whose absolute path contains "SafeRegion" are considered, so any other
        // directory the detector reports is neither offered nor resolved here.
        const QString region = QDir(detectorEntry.safeContainerDir()).absolutePath();
        if (!region.contains(QStringLiteral("SafeRegion")))
            continue;
        const KXCrashRecoveryEntry entry(detectorEntry, &wait);
        if (entry.isValid()) {
            entries << entry;
        } else if (entry.wasCheckCancelled()) {
            // Not judged: looked at again at the next start.
            qWarning().noquote() << "recovery copy not checked:" << entry.id();
        } else if (entry.hasCopy()) {
            // Never deleted unasked: the user hears why and may keep it aside.
            qWarning().noquote() << "recovery copy cannot be restored:" << entry.id() << entry.reasonForLog();
            entries << entry;
        } else {
            // Nothing was saved before the crash; an empty region goes at the clean-up.
            resolveIssue(entry);
        }
    }
    return entries;
}

QString KXCrashRecoveryController::keptCopiesDirectory()
{
    return KXDirectoryConfig::dataHome() + QStringLiteral("/Wiederherstellung");
}

// Moves the copy first and resolves the crash only afterwards, so a failed move leaves the entry
// to be offered again.
QString KXCrashRecoveryController::keepAside(const KXCrashRecoveryEntry& entry)
{
    const QFileInfo copy = entry.fileInfo();
    if (!copy.isFile() || !QDir().mkpath(keptCopiesDirectory()))
        return QString();
    // The time uses dashes instead of colons, since colons are not allowed in Windows file names.
    const QString stamp = copy.lastModified().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString target = QDir(keptCopiesDirectory()).filePath(stamp + QLatin1Char(' ') + copy.fileName());
    // An existing file is not overwritten: if "<stamp> Buch.vbk" is taken, "<stamp> 2 Buch.vbk" is
    // tried, then "<stamp> 3 Buch.vbk", until a name is free. The file name is inserted last, so a
    // percent sign in it is not taken for a placeholder.
    for (int number = 2; QFileInfo::exists(target); ++number)
        target = QDir(keptCopiesDirectory())
                     .filePath(QStringLiteral("%1 %2 %3").arg(stamp).arg(number).arg(copy.fileName()));
    // Moved (across file systems copied and then removed): never lost.
    if (!QFile::rename(copy.absoluteFilePath(), target)) {
        qWarning().noquote() << "recovery copy could not be kept aside:" << copy.absoluteFilePath() << "to" << target;
        return QString();
    }
    qWarning().noquote() << "recovery copy kept aside:" << copy.absoluteFilePath() << "as" << target;
    resolveIssue(entry);
    // rmdir() removes only an empty folder, so a region that still holds other files stays.
    QDir().rmdir(entry.dir());
    return target;
}

// The folder is renamed before loading so that the project opens from a region belonging to this
// process. If the rename fails, nothing is opened and the crash stays unresolved.
bool KXCrashRecoveryController::recover(const KXCrashRecoveryEntry& entry)
{
    bool renamed = false;
    const QDir folder = renameDirectoryToCurrentProcessId(entry, &renamed);
    if (!renamed) {
        warnRecoveryFailed();
        return false;
    }
    if (!openProject(folder, entry)) {
        // Back under the crashed run's name, so that the project stays
        // offered with its folder instead of passing as this run's region.
        QDir(folder.absolutePath()).rename(folder.absolutePath(), entry.dir());
        warnRecoveryFailed();
        return false;
    }
    resolveIssue(entry);
    return true;
}

QDir KXCrashRecoveryController::renameDirectoryToCurrentProcessId(const KXCrashRecoveryEntry& entry, bool* ok)
{
    return detector()->renameDirToCurrentDirectoryPraefix(QDir(entry.dir()), ok);
}

bool KXCrashRecoveryController::openProject(const QDir& folder, const KXCrashRecoveryEntry& entry)
{
    const QFileInfo file(folder, entry.filenameHint());
    const QString projectFile = entry.projectFile();
    if (!KXApplicationController::instance()->loadProjectFromFile(QFileInfo(file.absoluteFilePath()),
                                                                 KXModelLoadRestored))
        return false;
    // Saving the restored product goes to its own project file (or asks
    // for one), not into the safe region.
    if (KXModel* product = KXPhotoFunController::instance()->model())
        product->setFile(projectFile);
    return true;
}

void KXCrashRecoveryController::resolveIssue(const KXCrashRecoveryEntry& entry)
{
    detector()->markAsResolved(entry.crashDetectorEntry());
}

void KXCrashRecoveryController::warnRecoveryFailed()
{
    KXRequest request;
    request.warning(tr("Automatisches Wiederherstellen"), tr("Die automatische Wiederherstellung ist fehlgeschlagen."),
                    QString(), nullptr);
}

// Removes the safe regions in the temporary folder that have nothing in them; regions with content
// are left alone.
void KXCrashRecoveryController::cleanUp()
{
    QDir temporary(KXBasisSettings::instance()->temporaryDirectory());
    const QFileInfoList regions =
        temporary.entryInfoList({QStringLiteral("*SafeRegion*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& region : regions) {
        // QDir::count() includes "." and "..", so an empty folder counts 2 and one with a single
        // project file counts 3.
        if (QDir(region.absoluteFilePath()).count() == 2)
            temporary.rmdir(region.fileName());
    }
}

KXCrashDetector* KXCrashRecoveryController::detector() const
{
    return KXCrashDetector::instance();
}

bool KXCrashRecoveryController::maySendLogMessages() const
{
    return KXGUISettings::instance()->sendCrashLogsDecision().toBool();
}

bool KXCrashRecoveryController::sendCrashLogsToServer(const QList<QFileInfo>& files, const QString& comment)
{
    return KXCrashReportSender::instance()->sendCrashLogsToServer(files, comment);
}
