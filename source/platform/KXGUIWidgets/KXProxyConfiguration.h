#pragma once

#include <QNetworkProxy>
#include <QString>
#include <QUrl>

// How the program's connections reach the internet: directly (the default),
// through the system's proxy settings (on Linux the "http_proxy" and
// "no_proxy" variables), or through an HTTP proxy the user names. Stored
// under "Proxy" in the settings; no proxy password is kept anywhere.
struct KXProxyConfiguration
{
    enum Mode
    {
        NoProxy = 0,
        SystemProxy = 1,
        ManualProxy = 2
    };

    Mode mode = NoProxy;
    QString host;
    quint16 port = 8080;

    static KXProxyConfiguration stored();
    void store() const;
    // Makes this the proxy of every connection the program opens from now on.
    void apply() const;
    // The proxy a connection to the address would take with this configuration.
    QNetworkProxy proxyFor(const QUrl& url) const;

    bool operator==(const KXProxyConfiguration& other) const
    {
        return mode == other.mode && host == other.host && port == other.port;
    }
};
