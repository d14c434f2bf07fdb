/*
 * Names the request and its waiting text; the session id comes back through the base class's
 * openSession().
 */
#include "KXNetworkingActionRegistrationPrepare.h"

#include <QCoreApplication>

KXNetworkingActionRegistrationPrepare::KXNetworkingActionRegistrationPrepare()
    : KXNetworkingActionXTCI(QStringLiteral("registrationprepare_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Registrierung wird vorbereitet..."))
{
}
