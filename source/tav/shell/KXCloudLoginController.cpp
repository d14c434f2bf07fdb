#include "KXCloudLoginController.h"

#include "KXCloudLoginDialog.h"
#include "KXCredentials.h"
#include "KXLogger.h"
#include "KXPicVaultDatabase.h"
#include "KXRequest.h"

#include <QApplication>
#include <QDateTime>

void KXCloudLoginController::toggleLogin()
{
    KXPicVaultDatabase* cloud = KXPicVaultDatabase::instance();
    if (cloud->isLoggedIn()) {
        KXLogger::instance()->log(QStringLiteral("PICVAULTS ACTION:logout"));
        cloud->logout();
        return;
    }
    // The saved password comes from the keychain, which answers later.
    cloud->tryLoginWithKnownCredentials(this, [this, cloud](bool loggedIn) {
        if (loggedIn && cloud->isLoggedIn()) {
            KXLogger::instance()->log(QStringLiteral("PICVAULTS ACTION:login SAVED:1"));
            return;
        }
        askForLogin();
    });
}

void KXCloudLoginController::askForLogin()
{
    KXPicVaultDatabase* cloud = KXPicVaultDatabase::instance();
    KXCloudLoginDialog dialog(QApplication::activeWindow());
    if (!KXRequest::execDialog(&dialog))
        return;
    QDateTime blockedUntil;
    bool refused = false;
    // A refusal is told by the store client.
    const bool ok = cloud->login(KXCredentials(dialog.email(), dialog.password()), &blockedUntil, &refused,
                                 dialog.saveLogin());
    KXLogger::instance()->log(QStringLiteral("PICVAULTS ACTION:login SAVED:0 SUCCESS:%1").arg(ok ? 1 : 0));
}
