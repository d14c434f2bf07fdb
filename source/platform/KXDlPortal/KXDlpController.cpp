#include "KXDlpController.h"

#include "KXDirectoryConfig.h"
#include "KXDownload.h"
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
    KXDownload::toFile(myNetwork, source, KXDirectoryConfig::resource(QStringLiteral("styles.json"), true), this,
                       [this](bool success) { emit styleJSONDownloaded(success); });
    return true;
}

bool KXDlpController::startDlpIfAvailable(const KXArticle&, int, const QString&)
{
    return !KXServerAddress::baseUrl().isEmpty();
}
