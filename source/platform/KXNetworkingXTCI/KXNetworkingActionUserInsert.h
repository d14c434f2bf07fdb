#pragma once

#include "KXNetworkingActionXTCI.h"

// Registers the customer record as a new account, password included, with
// the new billing address (KXCustomerAddress::newBillingAddressId()); the
// new account is logged in at once (with code 7 while its e-mail address
// awaits the double opt-in).
class KXNetworkingActionUserInsert : public KXNetworkingActionXTCI
{
public:
    KXNetworkingActionUserInsert();

protected:
    void buildRequest(QDomElement& root) const override;
    void takeAnswer(const KXNetworkingResult& result) override { openSession(result, true); }
};
