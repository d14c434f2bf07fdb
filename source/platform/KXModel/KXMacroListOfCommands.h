#pragma once

#include "KXMacro.h"

#include <QList>

class KXMacroModel;
class QUndoCommand;

// Undo commands and further macros run as one undo step, in the order
// they were added.
class KXMacroListOfCommands : public KXMacro
{
public:
    explicit KXMacroListOfCommands(KXModel* model) : KXMacro(model) {}
    ~KXMacroListOfCommands() override;
    // Takes the command; it runs when the list is executed.
    void add(QUndoCommand* command) { mySteps << Step{command, nullptr}; }
    // The macro stays the caller's; it must live until the list is executed.
    void add(KXMacroModel* macro) { mySteps << Step{nullptr, macro}; }
    int count() const { return mySteps.size(); }
    bool execute();

private:
    struct Step {
        QUndoCommand* command;
        KXMacroModel* macro;
    };
    QList<Step> mySteps;
};
