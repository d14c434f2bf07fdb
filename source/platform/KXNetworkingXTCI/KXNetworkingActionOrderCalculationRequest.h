/*
 * Carries a finished request text and its progress text unchanged from the constructor to the
 * sending and the display.
 */
#pragma once

#include "KXNetworkingAction.h"
#include "KXNetworkingXTCI.h"

// Sends an order calculation request to the order server.
class KXNetworkingActionOrderCalculationRequest : public KXNetworkingAction
{
public:
    KXNetworkingActionOrderCalculationRequest(const QString& text, const QString& progressText)
        : myText(text), myProgressText(progressText) {}

    QString progressText() const override { return myProgressText; }
    KXNetworkingResult perform() override;
    // perform() passes this value on too, so a change here also changes the sending.
    int silenceSeconds() const override { return KXNetworkingXTCI::CALCULATION_SILENCE_SECONDS; }

private:
    QString myText;
    QString myProgressText;
};
