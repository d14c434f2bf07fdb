#include "KXCrashReportSender.h"

#include "KXGeneralSettings.h"
#include "KXLogger.h"
#include "KXReloadableResourcesManager.h"
#include "KXServerAddress.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
constexpr int MAXIMUM_UNSENT_KEPT = 20;
}

bool KXCrashReportSender::sendTextErrorToServer(const QString& text)
{
    const QUrl target = KXServerAddress::url(QStringLiteral("report"));
    if (target.isEmpty()) {
        KXLogger::instance()->log(QStringLiteral("REPORT NOT SENT (no server)"));
        myUnsent.append(text);
        while (myUnsent.size() > MAXIMUM_UNSENT_KEPT)
            myUnsent.removeFirst();
        return false;
    }
    if (!myNetwork)
        myNetwork = new QNetworkAccessManager(this);
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain; charset=utf-8"));
    QNetworkReply* reply = myNetwork->post(request, text.toUtf8());
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        emit reportSent(reply->error() == QNetworkReply::NoError);
        reply->deleteLater();
    });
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
    setWaiting(waiting);
    emit sendingCrashLogs(paths, comment);
    const QUrl target = KXReloadableResourcesManager::instance()->crashLogCollectURL();
    if (!target.isValid() || target.isEmpty()) {
        KXLogger::instance()->log(QStringLiteral("CRASH LOGS NOT SENT (no address)"));
        return false;
    }
    if (!myNetwork)
        myNetwork = new QNetworkAccessManager(this);
    for (const QString& path : qAsConst(paths)) {
        QFile log(path);
        if (!log.open(QIODevice::ReadOnly))
            continue;
        QNetworkRequest request(target);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain; charset=utf-8"));
        request.setRawHeader("X-Crash-Log-Name", QFileInfo(path).fileName().toUtf8());
        request.setRawHeader("X-Crash-Log-Comment", comment.toUtf8().toPercentEncoding());
        QNetworkReply* reply = myNetwork->post(request, log.readAll());
        connect(reply, &QNetworkReply::finished, this, [reply, path] {
            if (reply->error() == QNetworkReply::NoError) {
                QStringList stillWaiting = KXGeneralSettings::instance()->crashLogsYetToSend();
                stillWaiting.removeAll(path);
                setWaiting(stillWaiting);
            }
            reply->deleteLater();
        });
    }
    return true;
}
