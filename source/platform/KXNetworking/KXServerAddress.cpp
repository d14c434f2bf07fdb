/*
 * Looks up the server's base address anew on each call and joins page paths to it.
 */
#include "KXServerAddress.h"

#include "KXSettings.h"

QUrl KXServerAddress::baseUrl()
{
    const QString fromEnvironment = qEnvironmentVariable("TAV_SERVER_URL");
    if (!fromEnvironment.isEmpty())
        return QUrl(fromEnvironment);
    return QUrl(KXSettings(QStringLiteral("Network")).value(QStringLiteral("serverUrl")).toString());
}

// While TAV_SERVER_URL is set, the stored value has no effect on baseUrl().
void KXServerAddress::setBaseUrl(const QUrl& url)
{
    KXSettings(QStringLiteral("Network")).writeEntry(QStringLiteral("serverUrl"), url.toString(), true);
}

QUrl KXServerAddress::url(const QString& path)
{
    const QUrl base = baseUrl();
    if (!base.isValid() || base.isEmpty())
        return QUrl();
    // Joined as text: a base ending in "/shop" and the path "login" give "/shop/login", where
    // QUrl::resolved() would drop "shop".
    QString joined = base.toString();
    if (!joined.endsWith(QLatin1Char('/')))
        joined += QLatin1Char('/');
    return QUrl(joined + path);
}
