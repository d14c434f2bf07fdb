#include "KXHttpPost.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

KXHttpPost::Answer KXHttpPost::send(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
                                    const Headers& headers, int timeoutSeconds)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const QPair<QByteArray, QByteArray>& header : headers)
        request.setRawHeader(header.first, header.second);
    QNetworkReply* reply = network.post(request, body);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timeout.start(qMax(1, timeoutSeconds) * 1000);
    if (!reply->isFinished())
        loop.exec();
    Answer answer;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError) {
        answer.answered = true;
        answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
    } else if (reply->isFinished() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        // An HTTP error status is an answer too; the caller decides.
        answer.answered = true;
        answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    } else {
        reply->abort();
    }
    delete reply;
    return answer;
}
