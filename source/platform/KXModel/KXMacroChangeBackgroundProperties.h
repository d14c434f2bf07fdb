#pragma once

#include "KXChangeBackgroundPropertiesInstruction.h"
#include "KXMacroModel.h"

// Changes a page background as the instruction says, as one undo step.
class KXMacroChangeBackgroundProperties : public KXMacroModel
{
public:
    explicit KXMacroChangeBackgroundProperties(const KXChangeBackgroundPropertiesInstruction& instruction);

protected:
    bool doCoreAction() override;

private:
    KXChangeBackgroundPropertiesInstruction myInstruction;
};
