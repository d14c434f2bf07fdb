/*
 * Answers a transfer's questions about logins and certificates, from logins kept in memory or
 * through the dispatcher's prompts. Both kinds of login take the same path: decide whether the
 * address may get one, try the kept login once, then suspend the silence count, ask, and store or
 * forget the result. The kept logins are one table for all threads; its mutex is not held while
 * the user is asked, so an open prompt does not block other threads' lookups.
 */
#include "KXNetworkQuestions.h"

#include "KXNetworkAccessManagerSignalDispatcher.h"
#include "KXNetworkTransfer.h"

#include <QAuthenticator>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QSslError>
#include <QUrl>

namespace {
struct KeptLogin
{
    QString user;
    QString password;
};

QMutex ourLoginsMutex;
QHash<QString, KeptLogin> ourLogins;

// The name is compared as text, without a lookup. Any other host name gives a null QHostAddress,
// which is no loopback, so a name that merely resolves to this machine does not count.
bool isThisMachine(const QString& host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

// The kind keeps a proxy's login apart from a server's at the same address, and the realm keeps
// two areas of one server apart.
QString keyOf(const QString& kind, const QString& where, const QAuthenticator* authenticator)
{
    return kind + QLatin1Char(' ') + where + QLatin1Char(' ') + authenticator->realm();
}

// The port stays in, so two servers on one host have separate logins; user info goes, as the
// result is also shown to the user.
QString addressOf(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemovePath).toDisplayString();
}

// Fills in the login kept under the key unless it was tried for this
// request already (then the server refused it, and the user is asked).
bool takeKeptLogin(KXNetworkTransfer* transfer, bool proxy, const QString& key, QAuthenticator* authenticator)
{
    if (!transfer || transfer->keptLoginTried(proxy))
        return false;
    // Marked before the lookup, so a request that finds nothing kept goes straight to the prompt
    // when it is asked again.
    transfer->markKeptLoginTried(proxy);
    KeptLogin kept;
    {
        QMutexLocker locker(&ourLoginsMutex);
        if (!ourLogins.contains(key))
            return false;
        kept = ourLogins.value(key);
    }
    // The authenticator holds this very login and Qt still asks, so offering it again would change
    // nothing; false leads on to the question.
    if (kept.user == authenticator->user() && kept.password == authenticator->password())
        return false;
    authenticator->setUser(kept.user);
    authenticator->setPassword(kept.password);
    return true;
}

void keep(const QString& key, bool given, const QAuthenticator* authenticator)
{
    QMutexLocker locker(&ourLoginsMutex);
    if (given)
        ourLogins.insert(key, KeptLogin{authenticator->user(), authenticator->password()});
    else
        ourLogins.remove(key);
}
}

bool KXNetworkQuestions::maySendSecretTo(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 || isThisMachine(url.host());
}

void KXNetworkQuestions::answerLogin(KXNetworkTransfer* transfer, QAuthenticator* authenticator)
{
    if (!transfer || !authenticator)
        return;
    const QUrl url = transfer->url();
    if (!maySendSecretTo(url)) {
        // The authenticator stays unfilled; when the 401 ends the request, takeEnd() finds this
        // address and reports a refusal.
        transfer->withholdLogin(addressOf(url));
        return;
    }
    const QString key = keyOf(QStringLiteral("server"), addressOf(url), authenticator);
    if (takeKeptLogin(transfer, false, key, authenticator))
        return;
    transfer->beginQuestion();
    const bool given = KXNetworkAccessManagerSignalDispatcher::instance()->askForCredentials(url, authenticator);
    transfer->endQuestion();
    keep(key, given, authenticator);
}

void KXNetworkQuestions::answerProxyLogin(const QList<KXNetworkTransfer*>& waiting, const QNetworkProxy& proxy,
                                          QAuthenticator* authenticator)
{
    // value(0) gives null for an empty list, so without a running transfer nobody is asked.
    KXNetworkTransfer* first = waiting.value(0);
    if (!authenticator || !first)
        return;
    // Without a proxy between, the server itself asked for a proxy's login:
    // it gets one only as a server would. A proxy between is the one the
    // preferences (or the system) name, wherever it runs: its login is its
    // own and goes to it alone, so the user is asked for it.
    const bool direct = proxy.hostName().isEmpty();
    const QUrl url = direct ? first->url()
                            : QUrl(QStringLiteral("http://%1:%2").arg(proxy.hostName()).arg(proxy.port()));
    const bool allowed = !direct || maySendSecretTo(url);
    if (!allowed) {
        for (KXNetworkTransfer* transfer : waiting)
            transfer->withholdLogin(addressOf(url));
        return;
    }
    const QString key = keyOf(QStringLiteral("proxy"), addressOf(url), authenticator);
    // The mark goes on the first transfer alone, the oldest still running, since one answer serves
    // them all.
    if (takeKeptLogin(first, true, key, authenticator))
        return;
    for (KXNetworkTransfer* transfer : waiting)
        transfer->beginQuestion();
    const bool given =
        KXNetworkAccessManagerSignalDispatcher::instance()->askForProxyCredentials(url, authenticator, authenticator->realm());
    for (KXNetworkTransfer* transfer : waiting)
        transfer->endQuestion();
    keep(key, given, authenticator);
}

bool KXNetworkQuestions::ignoreCertificateErrors(const QString& hostName, const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts << error.errorString();
    return KXNetworkAccessManagerSignalDispatcher::instance()->askToIgnoreCertificateErrors(hostName, texts);
}

void KXNetworkQuestions::forgetLogins()
{
    QMutexLocker locker(&ourLoginsMutex);
    ourLogins.clear();
}
