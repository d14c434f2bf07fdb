#include "KXDlpCategoryTranslationRetriever.h"

#include "KXDirectoryConfig.h"
#include "KXServerAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

KXDlpCategoryTranslationRetriever::KXDlpCategoryTranslationRetriever(QObject* parent)
    : QObject(parent), myNetwork(new QNetworkAccessManager(this))
{
}

bool KXDlpCategoryTranslationRetriever::retrieveTranslations()
{
    const QUrl source = KXServerAddress::url(QStringLiteral("categories.json"));
    if (source.isEmpty())
        return false;
    QNetworkReply* reply = myNetwork->get(QNetworkRequest(source));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        bool success = reply->error() == QNetworkReply::NoError;
        if (success) {
            QSaveFile file(KXDirectoryConfig::resource(QStringLiteral("categories.json"), true));
            success = file.open(QIODevice::WriteOnly) && file.write(reply->readAll()) >= 0 && file.commit();
        }
        emit translationsRetrieved(success);
    });
    return true;
}
