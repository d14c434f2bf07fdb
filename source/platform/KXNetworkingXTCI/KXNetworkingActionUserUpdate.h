#pragma once

#include "KXNetworkingActionXTCI.h"

// Sends the customer record without passwords: the account values and,
// for a non-empty address id, that address. The double-opt-in mode (kind
// 6) tells the server to mail the code again ("sendhash") or to check the
// entered code (kind 5, "authenticate"); a code it does not accept is
// answered with code 7.
class KXNetworkingActionUserUpdate : public KXNetworkingActionXTCI
{
public:
    explicit KXNetworkingActionUserUpdate(const QString& addressId);

protected:
    void buildRequest(QDomElement& root) const override;

private:
    QString myAddressId;
};
