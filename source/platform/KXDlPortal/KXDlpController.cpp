#include "KXDlpController.h"

#include "KXDirectoryConfig.h"
#include "KXServerAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrlQuery>

bool KXDlpController::downloadStyleJSON(const QSet<KXDesignElementID>& ids)
{
    QUrl source = KXServerAddress::url(QStringLiteral("styles.json"));
    if (source.isEmpty())
        return false;
    QStringList names;
    for (const KXDesignElementID& id : ids)
        names << id.toString();
    names.sort();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ids"), names.join(QLatin1Char(',')));
    source.setQuery(query);
    if (!myNetwork)
        myNetwork = new QNetworkAccessManager(this);
    QNetworkReply* reply = myNetwork->get(QNetworkRequest(source));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        bool success = reply->error() == QNetworkReply::NoError;
        if (success) {
            QSaveFile file(KXDirectoryConfig::resource(QStringLiteral("styles.json"), true));
            success = file.open(QIODevice::WriteOnly) && file.write(reply->readAll()) >= 0 && file.commit();
        }
        emit styleJSONDownloaded(success);
    });
    return true;
}

bool KXDlpController::startDlpIfAvailable(const KXArticle&, int, const QString&)
{
    return !KXServerAddress::baseUrl().isEmpty();
}
