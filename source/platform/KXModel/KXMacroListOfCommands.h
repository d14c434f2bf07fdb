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
    void add(QUndoCommand* command) { mySteps << Step{command, nullptr, false}; }
    // The macro stays the caller's; it must live until the list is executed.
    void add(KXMacroModel* macro) { mySteps << Step{nullptr, macro, false}; }
    // Takes the macro; the list deletes it.
    void adopt(KXMacroModel* macro) { mySteps << Step{nullptr, macro, true}; }
    int count() const { return mySteps.size(); }
    // Runs the steps as one undo step; a list without steps leaves none.
    bool execute();

private:
    struct Step {
        QUndoCommand* command;
        KXMacroModel* macro;
        bool owned;
    };
    QList<KXMacroModel*> myAdopted;
    QList<Step> mySteps;
};
