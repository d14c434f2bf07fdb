#pragma once

#include "KXRequest.h"
#include "KXSingleton.h"

#include <QStringList>
#include <QUrl>

#include <QAuthenticator>

class KXNetworkingError;
class QWidget;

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
    // A request of a running order failed: the error is shown with the
    // question whether to try again, over the parent; true for "Ja".
    bool handleNetworkError(const KXNetworkingError& error, QWidget* parent);

signals:
    void pleaseStartSomeDialogToEditTheProxyPreferences();

private:
    KXRequestNetwork() = default;
};
