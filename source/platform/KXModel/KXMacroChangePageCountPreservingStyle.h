#pragma once

#include "KXMacroModel.h"

// Sets the number of numbered (inner) pages of a product as one undo step:
// double pages like the last one are added at the end or removed from the
// end; a cover stays. Silent changes ask nothing.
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
