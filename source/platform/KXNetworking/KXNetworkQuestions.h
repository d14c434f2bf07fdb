#pragma once

#include <QList>
#include <QString>

class KXNetworkTransfer;
class QAuthenticator;
class QNetworkProxy;
class QSslError;
class QUrl;

// What a request asks the user on its way, through the dispatcher's
// prompts: the login a server (status 401) or a proxy (status 407) asks
// for, and whether to go on despite a server certificate with errors.
//
// Secrets travel only encrypted or within this machine: a login for a
// server without https on another machine, or for a proxy on another
// machine (a proxy's login goes unencrypted), is not asked for; the request
// then ends refused, naming the address.
//
// The logins the user gave are kept in memory only, for the program's run,
// per server (or proxy) and realm, so that the requests of every thread
// use them without asking again; one the server refuses is asked for anew,
// and a cancelled question forgets it. A certificate accepted with its
// errors counts for that one request.
class KXNetworkQuestions
{
public:
    static void answerLogin(KXNetworkTransfer* transfer, QAuthenticator* authenticator);
    // The transfers waiting on the proxy; the first names the server when
    // the server itself asked (no proxy between).
    static void answerProxyLogin(const QList<KXNetworkTransfer*>& waiting, const QNetworkProxy& proxy,
                                 QAuthenticator* authenticator);
    static bool ignoreCertificateErrors(const QString& hostName, const QList<QSslError>& errors);
    // Forgets the logins kept so far.
    static void forgetLogins();
    // Whether a secret may go to the address: https, or this machine.
    static bool maySendSecretTo(const QUrl& url);
};
