#include "KXDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

void KXDownload::toFile(QNetworkAccessManager* network, const QUrl& source, const QString& target, QObject* context,
                        const std::function<void(bool success)>& done)
{
    QNetworkReply* reply = network->get(QNetworkRequest(source));
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, target, done] {
        reply->deleteLater();
        bool success = reply->error() == QNetworkReply::NoError;
        if (success) {
            QSaveFile file(target);
            success = file.open(QIODevice::WriteOnly) && file.write(reply->readAll()) >= 0 && file.commit();
        }
        done(success);
    });
}
