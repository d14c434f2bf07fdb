#pragma once

#include "KXNetworkingActionXTCI.h"

// Lists the last orders of the logged-in account; the answer's content
// holds one <order> element per order.
class KXNetworkingActionOrderInfoList : public KXNetworkingActionXTCI
{
public:
    KXNetworkingActionOrderInfoList();

protected:
    void buildRequest(QDomElement&) const override {}
};
