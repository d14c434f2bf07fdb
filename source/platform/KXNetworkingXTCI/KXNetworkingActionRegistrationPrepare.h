#pragma once

#include "KXNetworkingActionXTCI.h"

// Opens a session, not yet logged in, in which a new account registers.
class KXNetworkingActionRegistrationPrepare : public KXNetworkingActionXTCI
{
public:
    KXNetworkingActionRegistrationPrepare();

protected:
    void buildRequest(QDomElement&) const override {}
    void takeAnswer(const KXNetworkingResult& result) override { openSession(result, false); }
};
