#include "KXCrashReportSender.h"

#include "KXLogger.h"
#include "KXServerAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

bool KXCrashReportSender::sendTextErrorToServer(const QString& text)
{
    const QUrl target = KXServerAddress::url(QStringLiteral("report"));
    if (target.isEmpty()) {
        KXLogger::instance()->log(QStringLiteral("REPORT NOT SENT (no server): ") + text);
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
