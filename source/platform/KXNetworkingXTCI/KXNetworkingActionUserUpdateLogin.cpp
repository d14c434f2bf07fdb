/*
 * Builds a request that names just the login values to be changed.
 */
#include "KXNetworkingActionUserUpdateLogin.h"

#include <QCoreApplication>

KXNetworkingActionUserUpdateLogin::KXNetworkingActionUserUpdateLogin(bool changeLogin, bool changePassword,
                                                                     const QString& login, const QString& password)
    : KXNetworkingActionXTCI(QStringLiteral("userupdatelogin_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Anmeldedaten werden geändert...")),
      myChangeLogin(changeLogin), myChangePassword(changePassword), myLogin(login), myPassword(password)
{
}

void KXNetworkingActionUserUpdateLogin::buildRequest(QDomElement& root) const
{
    QDomDocument document = root.ownerDocument();
    // The flags decide, not the texts: a set flag with an empty text still sends an empty element,
    // and with both flags false only the session remains. The two tests are independent, so both
    // changes can travel in one request.
    if (myChangeLogin) {
        QDomElement login = document.createElement(QStringLiteral("new_login"));
        login.appendChild(document.createTextNode(myLogin));
        root.appendChild(login);
    }
    if (myChangePassword) {
        QDomElement password = document.createElement(QStringLiteral("new_password"));
        password.appendChild(document.createTextNode(myPassword));
        root.appendChild(password);
    }
}
