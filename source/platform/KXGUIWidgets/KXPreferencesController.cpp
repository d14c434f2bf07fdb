/*
 * Takes one dialog from creation to result: build it, choose the page, load the items, run it,
 * then store or revert.
 */
#include "KXPreferencesController.h"

#include "KXPreferencesDialog.h"
#include "KXPreferencesItem.h"
#include "KXRequest.h"

#include <memory>

int KXPreferencesController::showDialog(KXPreferencesType type, bool flag)
{
    // createDialog passes ownership to this pointer, so the item pointers taken below must not be
    // used after this method returns.
    std::unique_ptr<KXPreferencesDialog> dialog(createDialog());
    if (!dialog)
        return QDialog::Rejected;
    // Type 0 names no page, so the dialog stays on its opening tab.
    if (type != 0)
        dialog->showPage(type, flag);
    const QList<KXPreferencesItem*> items = dialog->items();
    for (KXPreferencesItem* item : items)
        item->readFromConfig();
    KXPrompt prompt;
    prompt.options = type;
    const bool accepted = KXRequest::execDialog(dialog.get(), prompt);
    for (KXPreferencesItem* item : items) {
        if (accepted)
            item->writeToConfig();
        else
            item->revertChanges();
    }
    return accepted ? QDialog::Accepted : QDialog::Rejected;
}
