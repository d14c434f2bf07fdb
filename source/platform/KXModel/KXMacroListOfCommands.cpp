#include "KXMacroListOfCommands.h"

#include "KXMacroModel.h"

#include "KXModel.h"
#include "KXUndoController.h"

#include <QUndoCommand>

KXMacroListOfCommands::~KXMacroListOfCommands()
{
    for (const Step& step : mySteps)
        delete step.command;
}

bool KXMacroListOfCommands::execute()
{
    if (!model())
        return false;
    beginMacro();
    const QList<Step> steps = mySteps;
    mySteps.clear();
    for (const Step& step : steps) {
        if (step.command)
            model()->undoController()->record(step.command);
        else if (step.macro)
            step.macro->execute();
    }
    endMacro();
    return true;
}
