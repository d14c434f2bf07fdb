#pragma once

#include "KXNetworkingActionXTCI.h"

// Deletes the logged-in account on the order server.
class KXNetworkingActionDeleteUserAccount : public KXNetworkingActionXTCI
{
public:
    KXNetworkingActionDeleteUserAccount();

protected:
    void buildRequest(QDomElement&) const override {}
};
