#pragma once

#include "KXMacro.h"

// A change of one product as one undo step: execute() runs doCoreAction()
// inside the step and answers its result. The step is pushed also when the
// result is false; a caller that gets false undoes it again.
class KXMacroModel : public KXMacro
{
public:
    explicit KXMacroModel(KXModel* model) : KXMacro(model) {}
    bool execute();

protected:
    virtual bool doCoreAction() = 0;
};
