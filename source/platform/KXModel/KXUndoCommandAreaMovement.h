#pragma once

#include "KXAreaMovementInstruction.h"

#include <QHash>
#include <QPointer>
#include <QUndoCommand>

// Applies movement instructions to their areas; undoing puts the frames
// back. The frames are taken when the command is built, so instructions
// for one area apply one after the other.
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
    };
    QList<Change> myChanges;
    bool myInteractive;
};
