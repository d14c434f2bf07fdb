/*
 * Switches a calendarium between the new column headers and the list it had when the command was
 * built.
 */
#include "KXUndoCommandAreaSetCalendariumColumnHeaders.h"

#include "KXAreaCalendarium.h"

KXUndoCommandAreaSetCalendariumColumnHeaders::KXUndoCommandAreaSetCalendariumColumnHeaders(KXAreaCalendarium* area,
                                                                                           const QStringList& headers)
    : KXUndoCommandFunModel(area ? area->model() : nullptr), myArea(area), myHeaders(headers)
{
    // The old list has to be taken here, before redo() replaces it; a null area leaves it empty.
    if (area)
        myOldHeaders = area->appearance().columnHeadersList();
}

void KXUndoCommandAreaSetCalendariumColumnHeaders::apply(const QStringList& headers)
{
    if (!myArea)
        return;
    // Starts from the present appearance, so changes made to its other parts since then survive
    // both directions.
    KXCalendariumAppearance appearance = myArea->appearance();
    appearance.setColumnHeadersList(headers);
    myArea->applyAppearance(appearance);
}

void KXUndoCommandAreaSetCalendariumColumnHeaders::redo()
{
    apply(myHeaders);
}

void KXUndoCommandAreaSetCalendariumColumnHeaders::undo()
{
    apply(myOldHeaders);
}
