#pragma once

#include "KXMacroModel.h"
#include "KXRange.h"

class KXProgressDialogController;

// Takes the design style, and the book template's double page they were
// made from, off the pages of the range (a range ending with -1 is the
// cover), as one undo step or as part of the macro that is open.
class KXMacroRemoveStyle : public KXMacroModel
{
public:
    KXMacroRemoveStyle(KXModel* model, const KXIntRange& range, KXProgressDialogController* progress);

protected:
    bool doCoreAction() override;

private:
    KXIntRange myRange;
    KXProgressDialogController* myProgress;
};
