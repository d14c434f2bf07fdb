#pragma once

#include "KXUndoCommandFunModel.h"

#include <QPointer>
#include <QString>

class KXAreaCalendarium;

// Gives a calendarium another colour scheme; undoing brings the old one back.
class KXUndoCommandAreaSetCalendariumColorSchema : public KXUndoCommandFunModel
{
public:
    KXUndoCommandAreaSetCalendariumColorSchema(KXAreaCalendarium* area, const QString& schema);
    void redo() override;
    void undo() override;

private:
    void apply(const QString& schema);

    QPointer<KXAreaCalendarium> myArea;
    QString mySchema;
    QString myOldSchema;
};
