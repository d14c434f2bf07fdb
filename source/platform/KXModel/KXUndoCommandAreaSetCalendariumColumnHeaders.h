/*
 * Ties the calendarium part template to the getter and setter of the column headers list, with the
 * whole list replaced as one value.
 */
#pragma once

#include "KXUndoCommandAreaSetCalendariumPart.h"

// Gives a calendarium other column headers.
class KXUndoCommandAreaSetCalendariumColumnHeaders : public KXUndoCommandAreaSetCalendariumPart<QStringList>
{
public:
    KXUndoCommandAreaSetCalendariumColumnHeaders(KXAreaCalendarium* area, const QStringList& headers)
        : KXUndoCommandAreaSetCalendariumPart(area, headers, &KXCalendariumAppearance::columnHeadersList,
                                              &KXCalendariumAppearance::setColumnHeadersList)
    {
    }
};
