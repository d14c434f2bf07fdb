#pragma once

#include "KXTemplateList.h"

#include <QPointer>
#include <QUndoCommand>

class KXPage;

// Puts templates on a page as a command of a KXMacroListOfCommands. Its
// first run applies them through KXMacroSetPageTemplates, whose changes
// join the open undo step as commands of their own; undoing and redoing the
// step replays those, so this command itself does nothing again. With
// removeSurplus true, photo areas the templates have no room for are taken
// off; otherwise filled ones stay.
class KXUndoCommandSetTemplates : public QUndoCommand
{
public:
    KXUndoCommandSetTemplates(KXPage* page, const KXTemplateList& templates, bool removeSurplus,
                              QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override {}
    bool wasApplied() const { return myApplied; }

private:
    QPointer<KXPage> myPage;
    KXTemplateList myTemplates;
    bool myRemoveSurplus;
    bool myApplied = false;
};
