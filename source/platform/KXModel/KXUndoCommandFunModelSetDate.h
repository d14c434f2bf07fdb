#pragma once

#include "KXUndoCommandFunModel.h"

#include <QDate>

// A calendar's new start date. The stand-in's calendar pages hold no month
// of their own, so the content stays on its pages whether stuck or not.
class KXUndoCommandFunModelSetDate : public KXUndoCommandFunModel
{
public:
    KXUndoCommandFunModelSetDate(KXModel* calendarModel, const QDate& date, bool stickPageContent);
    bool stickPageContent() const { return myStick; }
    void redo() override;
    void undo() override;

private:
    QDate myOld;
    QDate myNew;
    bool myStick;
};
