/*
 * Switches a calendarium between the new colour scheme and the one it had when the command was
 * built.
 */
#include "KXUndoCommandAreaSetCalendariumColorSchema.h"

#include "KXAreaCalendarium.h"

KXUndoCommandAreaSetCalendariumColorSchema::KXUndoCommandAreaSetCalendariumColorSchema(KXAreaCalendarium* area,
                                                                                       const QString& schema)
    : KXUndoCommandFunModel(area ? area->model() : nullptr), myArea(area), mySchema(schema)
{
    // Read before redo() changes it; without an area there is nothing to restore and apply()
    // returns early.
    if (area)
        myOldSchema = area->appearance().colorSchema();
}

void KXUndoCommandAreaSetCalendariumColorSchema::apply(const QString& schema)
{
    if (!myArea)
        return;
    // Changes a copy of the present appearance, so its other parts keep their current values.
    KXCalendariumAppearance appearance = myArea->appearance();
    appearance.setColorSchema(schema);
    myArea->applyAppearance(appearance);
}

void KXUndoCommandAreaSetCalendariumColorSchema::redo()
{
    apply(mySchema);
}

void KXUndoCommandAreaSetCalendariumColorSchema::undo()
{
    apply(myOldSchema);
}
