/*
 * Sends the id of one stored address and then drops the same id from the customer record.
 */
#include "KXNetworkingActionDeleteShippingAddress.h"

#include "KXCustomer.h"

#include <QCoreApplication>

KXNetworkingActionDeleteShippingAddress::KXNetworkingActionDeleteShippingAddress(const QString& addressId)
    : KXNetworkingActionXTCI(QStringLiteral("deleteshippingaddress_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Lieferadresse wird gelöscht..."))
    , myAddressId(addressId)
{
}

void KXNetworkingActionDeleteShippingAddress::buildRequest(QDomElement& root) const
{
    QDomElement address = root.ownerDocument().createElement(QStringLiteral("address"));
    address.setAttribute(QStringLiteral("id"), myAddressId);
    root.appendChild(address);
}

void KXNetworkingActionDeleteShippingAddress::takeAnswer(const KXNetworkingResult& result)
{
    // The error state is all that is read from the answer. Removing the address after a failure
    // would hide one that the server still keeps.
    if (!result.errorOccurred())
        KXCustomer::instance()->removeAddress(myAddressId);
}
