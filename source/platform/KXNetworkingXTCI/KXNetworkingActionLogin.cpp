/*
 * Sends the credentials, with a partner element when a partner is named, and lets the base class
 * open the session from the answer. Ordinary and partner logins share the request name and differ
 * in that one element.
 */
#include "KXNetworkingActionLogin.h"

#include <QCoreApplication>

KXNetworkingActionLogin::KXNetworkingActionLogin(const KXCredentials& credentials, const QString& partner,
                                                 const QString& appId, const QString& connectTarget)
    : KXNetworkingActionXTCI(QStringLiteral("login_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Anmeldung...")),
      myCredentials(credentials), myPartner(partner), myAppId(appId), myConnectTarget(connectTarget)
{
}

void KXNetworkingActionLogin::buildRequest(QDomElement& root) const
{
    QDomElement credentials = root.ownerDocument().createElement(QStringLiteral("credentials"));
    credentials.setAttribute(QStringLiteral("login"), myCredentials.login());
    credentials.setAttribute(QStringLiteral("password"), myCredentials.password());
    root.appendChild(credentials);
    // The partner name alone decides: an app id or connect target given without it is not sent.
    if (myPartner.isEmpty())
        return;
    QDomElement partner = root.ownerDocument().createElement(QStringLiteral("partner"));
    partner.setAttribute(QStringLiteral("name"), myPartner);
    partner.setAttribute(QStringLiteral("app_id"), myAppId);
    partner.setAttribute(QStringLiteral("connect_target"), myConnectTarget);
    root.appendChild(partner);
}

void KXNetworkingActionLogin::takeAnswer(const KXNetworkingResult& result)
{
    // The result is passed on as it came, without a look at its error state, so telling a refused
    // login from a good one is left to openSession().
    openSession(result, true);
}
