/*
 * Captures the text area's state on the first redo, derives the new state from it, and from then
 * on only switches between the two.
 */
#include "KXUndoCommandAreaSetText.h"

#include "KXAreaText.h"

#include <QTextCursor>

KXUndoCommandAreaSetText::KXUndoCommandAreaSetText(KXAreaText* area, const QString& text)
    : KXUndoCommandFunModel(area ? area->model() : nullptr), myArea(area), myText(text)
{
}

void KXUndoCommandAreaSetText::redo()
{
    if (!myArea)
        return;
    // Taken when the command first runs: the text may have changed since it was made.
    if (!myTaken) {
        myTaken = true;
        myBefore = myArea->textState();
        // Starting from a copy keeps whatever else the state holds; only the html is replaced
        // below.
        myAfter = myBefore;
        myAfter.html = myArea->editedHtml([this](QTextCursor& cursor) {
            cursor.select(QTextCursor::Document);
            cursor.insertText(myText);
        });
    }
    myArea->applyTextState(myAfter);
}

void KXUndoCommandAreaSetText::undo()
{
    if (myArea)
        myArea->applyTextState(myBefore);
}
