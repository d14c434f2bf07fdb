#pragma once

#include "KXNetworkingActionXTCI.h"
#include "KXXTCIAbortReason.h"

// Ends the open session of the order server, telling whether an order was
// placed in it and, if not, why. Without an open session there is nothing
// to end: it succeeds without a request. The session is forgotten however
// the server answers.
class KXNetworkingActionEndSession : public KXNetworkingActionXTCI
{
public:
    KXNetworkingActionEndSession(bool ordered, const KXXTCIAbortReason& reason);

    KXNetworkingResult perform() override;

protected:
    void buildRequest(QDomElement& root) const override;
    void takeAnswer(const KXNetworkingResult& result) override;

private:
    bool myOrdered;
    KXXTCIAbortReason myReason;
};
