#pragma once

#include "KXAreaTextState.h"
#include "KXUndoCommandFunModel.h"

#include <QPointer>

class KXAreaText;

// What was typed into a text in one go: the keys of one typing session
// in one text merge into one undo step.
class KXUndoCommandTextTyping : public KXUndoCommandFunModel
{
public:
    KXUndoCommandTextTyping(KXAreaText* area, const KXAreaTextState& before, const KXAreaTextState& after, int session);
    int id() const override { return 0x7e71; }
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override;
    void undo() override;

private:
    QPointer<KXAreaText> myArea;
    KXAreaTextState myBefore;
    KXAreaTextState myAfter;
    int mySession;
};
