#pragma once

#include "KXRequest.h"
#include "KXSingleton.h"

#include <QStringList>
#include <QUrl>

#include <QAuthenticator>

class KXNetworkingError;
class QWidget;

// Prompts around the servers: the logins a server or a proxy asks for, a
// server certificate with errors, and the proxy settings when the proxy
// stands in the way.
class KXRequestNetwork : public KXRequest, public KXSingleton<KXRequestNetwork>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestNetwork>;

public:
    void softwareMustBeRestarted();
    // True: go on with this request despite the errors.
    bool askIgnoreSSLErrors(const QString& hostName, const QStringList& errors);
    // Ask for user name and password (an answerer gives "user:password")
    // and fill them in; a cancel leaves the authenticator as it was.
    void handleAuthenticationRequest(const QUrl& url, QAuthenticator* authenticator);
    void handleProxyAuthenticationRequest(const QUrl& url, QAuthenticator* authenticator, const QString& realm);
    // Offers the proxy settings after the error; on "Ja" the program's
    // settings run (before this returns) and the answer is true: the
    // caller may try again with what the user set.
    bool offerProxyPreferences(const KXNetworkingError& error);
    // A request of a running order failed: the error is shown with the
    // question whether to try again, over the parent; true for "Ja".
    bool handleNetworkError(const KXNetworkingError& error, QWidget* parent);

signals:
    void pleaseStartSomeDialogToEditTheProxyPreferences();

private:
    KXRequestNetwork() = default;
    void askForLogin(const QString& text, QAuthenticator* authenticator);
};
