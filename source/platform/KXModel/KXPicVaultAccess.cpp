/*
 * Sends the login name to the cloud store's password reset call and, once the store has accepted
 * it, tells the user to expect an e-mail.
 */
#include "KXPicVaultAccess.h"

#include "KXCredentials.h"
#include "KXPicVaultDatabase.h"
#include "KXRequest.h"

#include <QCoreApplication>
#include <QJsonObject>

bool KXPicVaultAccess::resetPassword(const KXCredentials& credentials)
{
    QJsonObject answer;
    const bool sent = KXPicVaultDatabase::instance()->post(
        QStringLiteral("resetpassword"), {{QStringLiteral("login"), credentials.login()}}, &answer);
    // A failed call shows nothing here; the caller learns of it only from the return value.
    if (sent)
        KXRequest().information(QCoreApplication::translate("KXPicVaultAccess", "Passwort vergessen"),
                                QCoreApplication::translate("KXPicVaultAccess",
                                                            "Falls ein Konto zu dieser E-Mail-Adresse besteht, "
                                                            "erhalten Sie in Kürze eine E-Mail mit einem neuen "
                                                            "Passwort."));
    return sent;
}
