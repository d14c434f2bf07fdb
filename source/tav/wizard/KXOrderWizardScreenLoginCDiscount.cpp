#include "KXOrderWizardScreenLoginCDiscount.h"

#include "KXCredentials.h"
#include "KXOrderWizard.h"

#include <QDebug>
#include <QMutex>
#include <QUrlQuery>

KXOrderWizardScreenLoginCDiscount::KXOrderWizardScreenLoginCDiscount(KXOrderWizard* wizard)
    : KXOrderWizardScreenLoginWebAbstract(wizard)
{
}

bool KXOrderWizardScreenLoginCDiscount::appropriate()
{
    return clientStrategyException().connectStrategy() == 2;
}

bool KXOrderWizardScreenLoginCDiscount::atShow()
{
    // Every show is a new login: the previous session ends in the base.
    myLoggedIn = false;
    return KXOrderWizardScreenLoginWebAbstract::atShow();
}

QUrl KXOrderWizardScreenLoginCDiscount::loginUrl() const
{
    return clientStrategyException().loginUrl();
}

void KXOrderWizardScreenLoginCDiscount::handleUrlChanged(const QUrl& url) const
{
    if (!isRedirect(url))
        return;
    // Only the host is logged: the query holds the partner's code.
    const QString host = url.host();
    if (myLoggedIn) {
        qDebug().noquote() << host << "already logged in.";
        return;
    }
    const QString code = QUrlQuery(url).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code.isEmpty())
        return;
    // The web view may report the redirect again while the login waits for
    // the server; such a report is dropped, not queued.
    static QMutex loginMutex;
    qDebug().noquote() << host << "waiting for mutex ...";
    if (!loginMutex.tryLock()) {
        qDebug().noquote() << "Could not get the mutex";
        return;
    }
    qDebug().noquote() << host << "got the mutex";
    KXOrderWizard* wizard = orderWizard();
    if (wizard) {
        const KXNetworkingError error = wizard->orderProcessor()->login(KXCredentials(QString(), code));
        if (finishLogin(error))
            myLoggedIn = true;
    }
    loginMutex.unlock();
}
