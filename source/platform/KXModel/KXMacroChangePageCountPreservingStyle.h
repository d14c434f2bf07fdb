#pragma once

#include "KXMacroModel.h"

// Sets the number of double pages of a product as one undo step: inner
// double pages are added at the end (two pages, like the last one) or
// removed from the end; a cover stays. Silent changes ask nothing.
class KXMacroChangePageCountPreservingStyle : public KXMacroModel
{
public:
    KXMacroChangePageCountPreservingStyle(KXModel* model, int targetNumber, bool silent)
        : KXMacroModel(model), myTarget(targetNumber), mySilent(silent) {}

protected:
    bool doCoreAction() override;

private:
    int myTarget;
    bool mySilent;
};
