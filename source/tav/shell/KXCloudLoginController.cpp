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
            then();
    });
}

bool KXCloudLoginController::askForLogin(const QString& reason)
{
    KXCloudLoginDialog dialog(QApplication::activeWindow(), reason);
    return KXRequest::execDialog(&dialog) && KXPicVaultDatabase::instance()->isLoggedIn();
}
