/*
 * Finds the search service's address and builds requests from it. An unset address or a blank
 * search text gives an empty URL, which callers have to take as no search.
 */
#include "KXOsmSearchAddress.h"

#include "KXSettings.h"

#include <QUrlQuery>

QUrl KXOsmSearchAddress::baseUrl()
{
    const QString fromEnvironment = qEnvironmentVariable("TAV_OSM_SEARCH_URL");
    if (!fromEnvironment.isEmpty())
        return QUrl(fromEnvironment);
    return QUrl(KXSettings(QStringLiteral("Network")).value(QStringLiteral("osmSearchUrl")).toString());
}

void KXOsmSearchAddress::setBaseUrl(const QUrl& url)
{
    KXSettings(QStringLiteral("Network")).writeEntry(QStringLiteral("osmSearchUrl"), url.toString(), true);
}

QUrl KXOsmSearchAddress::queryUrl(const QString& text)
{
    QUrl url = baseUrl();
    if (!url.isValid() || url.isEmpty() || text.trimmed().isEmpty())
        return QUrl();
    // Starts from the address's own query, so items already configured there are kept beside the
    // search text.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("q"), text.trimmed());
    url.setQuery(query);
    return url;
}
