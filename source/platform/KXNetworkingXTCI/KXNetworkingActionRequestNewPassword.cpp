/*
 * Builds a request holding one e-mail element, with the address fixed at construction.
 */
#include "KXNetworkingActionRequestNewPassword.h"

#include <QCoreApplication>

KXNetworkingActionRequestNewPassword::KXNetworkingActionRequestNewPassword(const QString& email)
    : KXNetworkingActionXTCI(QStringLiteral("requestnewpassword_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Neues Passwort wird angefordert...")),
      myEmail(email)
{
}

void KXNetworkingActionRequestNewPassword::buildRequest(QDomElement& root) const
{
    QDomElement email = root.ownerDocument().createElement(QStringLiteral("email"));
    // A text node escapes markup when the document is written, so "a&b" goes out as "a&amp;b".
    email.appendChild(root.ownerDocument().createTextNode(myEmail));
    root.appendChild(email);
}
