#pragma once

#include "KXNetworkingActionXTCI.h"

// Deletes the payment data that the account stored with an earlier order.
class KXNetworkingActionDeletePaymentData : public KXNetworkingActionXTCI
{
public:
    KXNetworkingActionDeletePaymentData();

protected:
    void buildRequest(QDomElement&) const override {}
};
