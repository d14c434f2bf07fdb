#pragma once

#include "KXMacro.h"

#include <QList>

class QUndoCommand;

// Undo commands and further macros run as one undo step.
class KXMacroListOfCommands : public KXMacro
{
public:
    explicit KXMacroListOfCommands(KXModel* model) : KXMacro(model) {}
    ~KXMacroListOfCommands() override;
    // Takes the command; it runs when the list is executed.
    void add(QUndoCommand* command) { myCommands << command; }
    int count() const { return myCommands.size(); }
    bool execute();

private:
    QList<QUndoCommand*> myCommands;
};
