/*
 * Ties the calendarium part template to the getter and setter of the colour scheme; the template
 * reads, applies and restores the value.
 */
#pragma once

#include "KXUndoCommandAreaSetCalendariumPart.h"

// Gives a calendarium another colour scheme.
class KXUndoCommandAreaSetCalendariumColorSchema : public KXUndoCommandAreaSetCalendariumPart<QString>
{
public:
    KXUndoCommandAreaSetCalendariumColorSchema(KXAreaCalendarium* area, const QString& schema)
        : KXUndoCommandAreaSetCalendariumPart(area, schema, &KXCalendariumAppearance::colorSchema,
                                              &KXCalendariumAppearance::setColorSchema)
    {
    }
};
