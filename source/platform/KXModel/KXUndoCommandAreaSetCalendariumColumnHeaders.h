#pragma once

#include "KXUndoCommandFunModel.h"

#include <QPointer>
#include <QStringList>

class KXAreaCalendarium;

// Gives a calendarium other column headers; undoing brings the old ones back.
class KXUndoCommandAreaSetCalendariumColumnHeaders : public KXUndoCommandFunModel
{
public:
    KXUndoCommandAreaSetCalendariumColumnHeaders(KXAreaCalendarium* area, const QStringList& headers);
    void redo() override;
    void undo() override;

private:
    void apply(const QStringList& headers);

    QPointer<KXAreaCalendarium> myArea;
    QStringList myHeaders;
    QStringList myOldHeaders;
};
