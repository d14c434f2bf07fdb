#pragma once

#include <QString>

// Address ids that the customer record uses before the server has given
// an address its own id. Each is one fixed id, so that the defaults a
// screen sets when shown and the values it takes over on Next meet.
class KXCustomerAddress
{
public:
    static QString newBillingAddressId() { return QStringLiteral("new-billing"); }
    static QString newShippingAddressId() { return QStringLiteral("new-shipping"); }
    // The address of the cloud photo store's customer.
    static QString brixPicVaultsAddressId() { return QStringLiteral("picvaults"); }
};
