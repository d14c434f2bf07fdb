#pragma once

#include "KXRequest.h"
#include "KXSingleton.h"

#include <QStringList>
#include <QUrl>

#include <QAuthenticator>

// Prompts around the servers.
class KXRequestNetwork : public KXRequest, public KXSingleton<KXRequestNetwork>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestNetwork>;

public:
    void softwareMustBeRestarted();
    bool askIgnoreSSLErrors(const QString& hostName, const QStringList& errors);
    // Asks for user name and password; an answerer gives "user:password".
    void handleAuthenticationRequest(const QUrl& url, QAuthenticator* authenticator);
    void handleProxyAuthenticationRequest(const QUrl& url, QAuthenticator* authenticator, const QString& realm);

signals:
    void pleaseStartSomeDialogToEditTheProxyPreferences();

private:
    KXRequestNetwork() = default;
};
