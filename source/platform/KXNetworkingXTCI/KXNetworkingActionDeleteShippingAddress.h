#pragma once

#include "KXNetworkingActionXTCI.h"

// Deletes a stored shipping address of the logged-in account:
// <deleteshippingaddress_request><address id="..."/>. The record forgets
// the address only when the server did.
class KXNetworkingActionDeleteShippingAddress : public KXNetworkingActionXTCI
{
public:
    explicit KXNetworkingActionDeleteShippingAddress(const QString& addressId);

protected:
    void buildRequest(QDomElement& root) const override;
    void takeAnswer(const KXNetworkingResult& result) override;

private:
    QString myAddressId;
};
