/*
 * Fills the registration request through the field code that the account update also uses, but
 * with the password and a fixed address id.
 */
#include "KXNetworkingActionUserInsert.h"

#include "KXCustomerAddress.h"
#include "KXXTCICustomerFields.h"

#include <QCoreApplication>

KXNetworkingActionUserInsert::KXNetworkingActionUserInsert()
    : KXNetworkingActionXTCI(QStringLiteral("userinsert_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Registrierung..."))
{
}

void KXNetworkingActionUserInsert::buildRequest(QDomElement& root) const
{
    KXXTCICustomerFields::append(root, KXXTCICustomerFields::WithPassword, KXCustomerAddress::newBillingAddressId());
}
