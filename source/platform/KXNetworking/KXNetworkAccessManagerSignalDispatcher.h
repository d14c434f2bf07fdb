#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <QAuthenticator>

// Collects the questions of all network requests (credentials, proxy
// credentials, certificate errors) in one place, so the program can answer
// them with its prompts.
class KXNetworkAccessManagerSignalDispatcher : public QObject, public KXSingleton<KXNetworkAccessManagerSignalDispatcher>
{
    Q_OBJECT
    friend class KXSingleton<KXNetworkAccessManagerSignalDispatcher>;

signals:
    void authenticationRequired(QUrl url, QAuthenticator* authenticator);
    void proxyAuthenticationRequired(QUrl url, QAuthenticator* authenticator, QString realm);
    void askIgnoreSSLErrors(QString hostName, QStringList errors, bool* result);

private:
    KXNetworkAccessManagerSignalDispatcher() = default;
};
