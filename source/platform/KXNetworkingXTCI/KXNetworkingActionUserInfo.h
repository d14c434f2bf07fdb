#pragma once

#include "KXNetworkingActionXTCI.h"

// Loads the logged-in account into the customer record.
class KXNetworkingActionUserInfo : public KXNetworkingActionXTCI
{
public:
    KXNetworkingActionUserInfo();

protected:
    void buildRequest(QDomElement&) const override {}
    void takeAnswer(const KXNetworkingResult& result) override;
};
