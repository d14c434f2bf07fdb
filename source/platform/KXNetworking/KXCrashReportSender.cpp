/*
 * Posts text reports and crash log files through the thread's network client without waiting for
 * the answers. A text report that finds no server address goes into a bounded list in memory,
 * whereas the paths of crash logs are put on a waiting list in the settings before anything is
 * sent, and a path is taken off once its answer is ok. A result of true therefore means that an
 * address was found, not that anything arrived.
 */
#include "KXCrashReportSender.h"

#include "KXGeneralSettings.h"
#include "KXLogger.h"
#include "KXNetworkClient.h"
#include "KXReloadableResourcesManager.h"
#include "KXServerAddress.h"

namespace {
constexpr int MAXIMUM_UNSENT_KEPT = 20;
// The service answers with a short acknowledgement.
const KXNetworkLimits REPORT_LIMITS{1024 * 1024, KXNetworkLimits::DEFAULT_SILENCE_SECONDS};
const QByteArray TEXT_TYPE = "text/plain; charset=utf-8";
}

bool KXCrashReportSender::sendTextErrorToServer(const QString& text)
{
    const QUrl target = KXServerAddress::url(QStringLiteral("report"));
    if (target.isEmpty()) {
        KXLogger::instance()->log(QStringLiteral("REPORT NOT SENT (no server)"));
        myUnsent.append(text);
        // The oldest reports go first: the 21st pushes out the first.
        while (myUnsent.size() > MAXIMUM_UNSENT_KEPT)
            myUnsent.removeFirst();
        return false;
    }
    KXNetworkRequest request;
    request.url = target;
    request.contentType = TEXT_TYPE;
    request.body = text.toUtf8();
    request.limits = REPORT_LIMITS;
    KXNetworkClient::forCurrentThread()->start(request, this,
                                               [this](const KXNetworkAnswer& answer) { emit reportSent(answer.isOk()); });
    return true;
}

namespace {
void setWaiting(const QStringList& paths)
{
    QList<QFileInfo> logs;
    for (const QString& path : paths)
        logs << QFileInfo(path);
    KXGeneralSettings::instance()->setCrashLogsYetToSend(logs);
}
}

bool KXCrashReportSender::sendCrashLogsToServer(const QList<QFileInfo>& files, const QString& comment)
{
    QStringList waiting = KXGeneralSettings::instance()->crashLogsYetToSend();
    QStringList paths;
    for (const QFileInfo& file : files) {
        paths << file.absoluteFilePath();
        if (!waiting.contains(paths.last()))
            waiting << paths.last();
    }
    // Saved before the address check, so the logs stay on the list when no address is configured
    // or the program ends early.
    setWaiting(waiting);
    emit sendingCrashLogs(paths, comment);
    const QUrl target = KXReloadableResourcesManager::instance()->crashLogCollectURL();
    if (!target.isValid() || target.isEmpty()) {
        KXLogger::instance()->log(QStringLiteral("CRASH LOGS NOT SENT (no address)"));
        return false;
    }
    for (const QString& path : qAsConst(paths)) {
        // A log that cannot be read is skipped but stays on the waiting list.
        if (!QFileInfo(path).isReadable())
            continue;
        KXNetworkRequest request;
        request.url = target;
        request.contentType = TEXT_TYPE;
        request.uploadFile = path;
        // Percent-encoding keeps line breaks and non-ASCII letters of the comment out of the
        // header.
        request.headers = {{"X-Crash-Log-Name", QFileInfo(path).fileName().toUtf8()},
                           {"X-Crash-Log-Comment", comment.toUtf8().toPercentEncoding()}};
        request.limits = REPORT_LIMITS;
        KXNetworkClient::forCurrentThread()->start(request, this, [path](const KXNetworkAnswer& answer) {
            if (!answer.isOk())
                return;
            // Read anew because other answers may have shortened the list since; saving the
            // earlier copy would bring their logs back.
            QStringList stillWaiting = KXGeneralSettings::instance()->crashLogsYetToSend();
            stillWaiting.removeAll(path);
            setWaiting(stillWaiting);
        });
    }
    return true;
}
