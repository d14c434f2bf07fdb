/*
 * Turns an instruction into undo commands for a page background, one for each property it changes:
 * alignment, rotation and template. A command gets the old value, the new value and a function
 * that sets either on the background. The setters are called from these functions alone, so
 * changes reach the background through the commands.
 */
#include "KXMacroChangeBackgroundProperties.h"

#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

// Without an area there is no model either; doCoreAction() checks the area before it uses the
// model.
KXMacroChangeBackgroundProperties::KXMacroChangeBackgroundProperties(
    const KXChangeBackgroundPropertiesInstruction& instruction)
    : KXMacroModel(instruction.area() ? instruction.area()->model() : nullptr), myInstruction(instruction)
{
}

bool KXMacroChangeBackgroundProperties::doCoreAction()
{
    // The functions below capture this guarded pointer by value. They can be called after the
    // macro is gone, so they check whether the background still exists.
    QPointer<KXAreaBackground> background = myInstruction.area();
    if (!background)
        return false;
    KXUndoController* undo = model()->undoController();
    if (myInstruction.hasAlignment() && myInstruction.alignmentValue() != background->alignment()) {
        undo->record(new KXPropertyCommand<int>(model(), background->alignment(), myInstruction.alignmentValue(),
                                                [background](const int& value) {
                                                    if (background)
                                                        background->setAlignment(value);
                                                }));
    }
    if (myInstruction.hasRotation()) {
        undo->record(new KXPropertyCommand<int>(model(), background->backgroundRotation(),
                                                myInstruction.rotationValue(), [background](const int& value) {
                                                    if (background)
                                                        background->setBackgroundRotation(value);
                                                }));
    }
    if (myInstruction.hasTemplate() && myInstruction.templateValue() != background->templateId()) {
        undo->record(new KXPropertyCommand<QString>(model(), background->templateId(), myInstruction.templateValue(),
                                                    [background](const QString& value) {
                                                        if (background)
                                                            background->setTemplateId(value);
                                                    }));
    }
    return true;
}
