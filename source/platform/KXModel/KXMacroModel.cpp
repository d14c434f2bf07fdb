/*
 * Without a model, execute() opens no step and doCoreAction() does not run.
 */
#include "KXMacroModel.h"

bool KXMacroModel::execute()
{
    if (!model())
        return false;
    beginMacro();
    const bool result = doCoreAction();
    endMacro();
    return result;
}
