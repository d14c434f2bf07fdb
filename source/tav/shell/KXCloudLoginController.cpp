#include "KXCloudLoginController.h"

#include "KXCloudLoginDialog.h"
#include "KXLogger.h"
#include "KXPicVaultDatabase.h"
#include "KXRequest.h"

#include <QApplication>

void KXCloudLoginController::toggleLogin()
{
    KXPicVaultDatabase* cloud = KXPicVaultDatabase::instance();
    if (cloud->isLoggedIn()) {
        KXLogger::instance()->log(QStringLiteral("PICVAULTS ACTION:logout"));
        cloud->logout();
        return;
    }
    loginThen(QString(), [] {});
}

void KXCloudLoginController::loginThen(const QString& reason, const std::function<void()>& then)
{
    KXPicVaultDatabase* cloud = KXPicVaultDatabase::instance();
    if (cloud->isLoggedIn()) {
        then();
        return;
    }
    // The saved password comes from the keychain, which answers later.
    cloud->tryLoginWithKnownCredentials(this, [this, cloud, reason, then](bool loggedIn) {
        if (loggedIn && cloud->isLoggedIn()) {
            KXLogger::instance()->log(QStringLiteral("PICVAULTS ACTION:login SAVED:1"));
            then();
            return;
        }
        if (askForLogin(reason))
            afterTheLoginIsKept(then);
    });
}

void KXCloudLoginController::afterTheLoginIsKept(const std::function<void()>& then)
{
    KXPicVaultDatabase* cloud = KXPicVaultDatabase::instance();
    // One message at a time: the note that the login could not be kept
    // comes, and is closed, before what the login was for says its word.
    if (!cloud->isSavingLogin()) {
        then();
        return;
    }
    auto* waiting = new QObject(this);
    connect(cloud, &KXPicVaultDatabase::loginSavingEnded, waiting, [waiting, then] {
        waiting->deleteLater();
        if (KXPicVaultDatabase::instance()->isLoggedIn())
            then();
    });
}

bool KXCloudLoginController::askForLogin(const QString& reason)
{
    KXCloudLoginDialog dialog(QApplication::activeWindow(), reason);
    return KXRequest::execDialog(&dialog) && KXPicVaultDatabase::instance()->isLoggedIn();
}
