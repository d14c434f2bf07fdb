#pragma once

#include "KXNetworkingAction.h"

// Sends an order calculation request to the order server.
class KXNetworkingActionOrderCalculationRequest : public KXNetworkingAction
{
public:
    KXNetworkingActionOrderCalculationRequest(const QString& text, const QString& progressText)
        : myText(text), myProgressText(progressText) {}

    QString progressText() const override { return myProgressText; }
    KXNetworkingResult perform() override;

    // How long a calculation may take before it counts as no connection.
    static constexpr int TIMEOUT_SECONDS = 120;

private:
    QString myText;
    QString myProgressText;
};
