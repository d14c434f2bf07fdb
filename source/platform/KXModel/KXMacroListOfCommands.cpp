/*
 * Collects commands and macros as steps and runs them in order between one beginMacro() and
 * endMacro().
 */
#include "KXMacroListOfCommands.h"

#include "KXMacroModel.h"

#include "KXModel.h"
#include "KXUndoController.h"

#include <QUndoCommand>

KXMacroListOfCommands::~KXMacroListOfCommands()
{
    // Steps are left here only when the list was not executed after they were added.
    for (const Step& step : mySteps) {
        delete step.command;
        if (step.owned)
            delete step.macro;
    }
    qDeleteAll(myAdopted);
}

bool KXMacroListOfCommands::execute()
{
    if (!model())
        return false;
    if (mySteps.isEmpty())
        return true;
    beginMacro();
    const QList<Step> steps = mySteps;
    // Emptied before the run, so recorded commands are not deleted by the destructor and a second
    // execute() repeats nothing.
    mySteps.clear();
    for (const Step& step : steps) {
        if (step.command)
            model()->undoController()->record(step.command);
        else if (step.macro)
            step.macro->execute();
        // A macro may still be asked about after its run; it goes with the list.
        if (step.owned)
            myAdopted << step.macro;
    }
    endMacro();
    return true;
}
