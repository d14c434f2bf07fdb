/*
 * Shows the colour-scheme dialog for a calendarium area and, once it is accepted, records the
 * chosen scheme as an undo command with the model's undo controller.
 */
#include "KXMacroEditContentCalendarium.h"

#include "KXAreaCalendarium.h"
#include "KXAreaCalendariumSchemaDialog.h"
#include "KXModel.h"
#include "KXRequest.h"
#include "KXUndoCommandAreaSetCalendariumColorSchema.h"
#include "KXUndoController.h"

KXMacroEditContentCalendarium::KXMacroEditContentCalendarium(KXAreaAbstract* area) : KXMacroModifyArea(area) {}

KXMacroEditContentCalendarium::~KXMacroEditContentCalendarium() = default;

bool KXMacroEditContentCalendarium::doCoreAction()
{
    return editCalendariumParameters(qobject_cast<KXAreaCalendarium*>(area()));
}

bool KXMacroEditContentCalendarium::editCalendariumParameters(KXAreaCalendarium* area)
{
    // An area of another kind fails the cast and arrives here as null; this counts as done, not as
    // a failure.
    if (!area)
        return true;
    KXAreaCalendariumSchemaDialog dialog(area);
    dialog.resizeDialogToPreferredGeometry();
    if (KXRequest::execDialog(&dialog))
        model()->undoController()->record(
            new KXUndoCommandAreaSetCalendariumColorSchema(area, dialog.appearance().colorSchema()));
    return true;
}
