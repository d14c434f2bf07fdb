#include "KXMacroListOfCommands.h"

#include "KXModel.h"
#include "KXUndoController.h"

#include <QUndoCommand>

KXMacroListOfCommands::~KXMacroListOfCommands()
{
    qDeleteAll(myCommands);
}

bool KXMacroListOfCommands::execute()
{
    if (!model())
        return false;
    beginMacro();
    const QList<QUndoCommand*> commands = myCommands;
    myCommands.clear();
    for (QUndoCommand* command : commands)
        model()->undoController()->record(command);
    endMacro();
    return true;
}
