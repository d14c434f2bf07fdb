/*
 * Reads, writes and applies the choice of route to the network. stored() replaces unusable entries
 * with defaults, apply() installs the result for the whole application, and proxyFor() answers for
 * a single address without touching global state. store() and apply() don't call each other: a new
 * choice needs apply() to work now and store() to be found again by stored().
 */
#include "KXProxyConfiguration.h"

#include "KXSettings.h"

#include <QNetworkProxyFactory>

namespace {
const QString GROUP = QStringLiteral("Proxy");
const QString MODE = QStringLiteral("mode");
const QString HOST = QStringLiteral("host");
const QString PORT = QStringLiteral("port");
}

KXProxyConfiguration KXProxyConfiguration::stored()
{
    const KXSettings settings(GROUP);
    KXProxyConfiguration configuration;
    const int mode = settings.value(MODE, int(NoProxy)).toInt();
    configuration.mode = mode == SystemProxy || mode == ManualProxy ? Mode(mode) : NoProxy;
    configuration.host = settings.value(HOST).toString().trimmed();
    const int port = settings.value(PORT, int(configuration.port)).toInt();
    // Unreadable text gives 0, and a number above 65535 would wrap in the cast (65616 would become
    // 80), so either keeps the default 8080.
    if (port > 0 && port <= 65535)
        configuration.port = quint16(port);
    // A manual proxy without a host would cut every connection off.
    if (configuration.mode == ManualProxy && configuration.host.isEmpty())
        configuration.mode = NoProxy;
    return configuration;
}

void KXProxyConfiguration::store() const
{
    KXSettings settings(GROUP);
    settings.writeEntry(MODE, int(mode));
    settings.writeEntry(HOST, host.trimmed());
    settings.writeEntry(PORT, int(port), true);
}

void KXProxyConfiguration::apply() const
{
    QNetworkProxyFactory::setUseSystemConfiguration(mode == SystemProxy);
    // An application proxy set now would displace the system lookup just switched on.
    if (mode == SystemProxy)
        return;
    QNetworkProxy::setApplicationProxy(mode == ManualProxy && !host.trimmed().isEmpty()
                                           ? QNetworkProxy(QNetworkProxy::HttpProxy, host.trimmed(), port)
                                           : QNetworkProxy(QNetworkProxy::NoProxy));
}

QNetworkProxy KXProxyConfiguration::proxyFor(const QUrl& url) const
{
    switch (mode) {
    case SystemProxy: {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
        return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    }
    case ManualProxy:
        // A blank host falls through to the direct connection, matching what apply() does.
        if (!host.trimmed().isEmpty())
            return QNetworkProxy(QNetworkProxy::HttpProxy, host.trimmed(), port);
        break;
    case NoProxy:
        break;
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
}
