#pragma once

#include "KXAreaMovementInstruction.h"

#include <QHash>
#include <QPointer>
#include <QUndoCommand>

class KXPage;

// Applies movement instructions to their areas; undoing puts the frames
// back. The frames are taken when the command is built, so instructions
// for one area apply one after the other. An area belongs to the page that
// holds its centre after the move: moved across the fold, it goes over to
// the other page, on top of that page's areas.
class KXUndoCommandAreaMovement : public QUndoCommand
{
public:
    // Moves made by the canvas' own handles are marked interactive.
    KXUndoCommandAreaMovement(const QList<KXAreaMovementInstruction>& instructions, QUndoCommand* parent = nullptr,
                              bool interactive = false);
    void redo() override;
    void undo() override;
    bool isInteractive() const { return myInteractive; }

private:
    struct Frame {
        QRectF rect;
        int angle = 0;
    };
    struct Change {
        QPointer<KXAreaAbstract> area;
        Frame before;
        Frame after;
        QPointer<KXPage> pageBefore;
        QPointer<KXPage> pageAfter;
        int indexBefore = 0;
    };
    // The page of the area's double page under the centre of its new frame.
    static void findPageAfter(Change& change);
    QList<Change> myChanges;
    bool myInteractive;
};
