#include "KXLocrServiceAddress.h"

#include "KXSettings.h"

QString KXLocrServiceAddress::host()
{
    const QString fromEnvironment = qEnvironmentVariable("TAV_LOCR_HOST");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return KXSettings(QStringLiteral("Network")).value(QStringLiteral("locrHost")).toString();
}

void KXLocrServiceAddress::setHost(const QString& host)
{
    KXSettings(QStringLiteral("Network")).writeEntry(QStringLiteral("locrHost"), host, true);
}

QUrl KXLocrServiceAddress::baseUrl()
{
    // Read as an authority, so that "127.0.0.1:8443" gives host and port;
    // only those two are taken from the configuration.
    const QUrl configured(QStringLiteral("https://") + host().trimmed());
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    if (configured.isValid()) {
        url.setHost(configured.host());
        url.setPort(configured.port());
    }
    url.setPath(QStringLiteral("/v3/index4.php"));
    return url;
}
