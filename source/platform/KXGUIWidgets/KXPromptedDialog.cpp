#include "KXPromptedDialog.h"

#include "KXRequest.h"

int KXPromptedDialog::exec()
{
    // The prompts show the real dialog through exec() again.
    if (myShowing)
        return QDialog::exec();
    myShowing = true;
    const bool accepted = KXRequest::execDialog(this);
    myShowing = false;
    return accepted ? QDialog::Accepted : QDialog::Rejected;
}
