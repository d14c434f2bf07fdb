/*
 * Keeps the address id from construction and appends the customer fields only when the request
 * text is built, through the code shared with registration.
 */
#include "KXNetworkingActionUserUpdate.h"

#include "KXXTCICustomerFields.h"

#include <QCoreApplication>

KXNetworkingActionUserUpdate::KXNetworkingActionUserUpdate(const QString& addressId)
    : KXNetworkingActionXTCI(QStringLiteral("userupdate_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Kundendaten werden gespeichert...")),
      myAddressId(addressId)
{
}

void KXNetworkingActionUserUpdate::buildRequest(QDomElement& root) const
{
    KXXTCICustomerFields::append(root, KXXTCICustomerFields::WithoutPassword, myAddressId);
}
