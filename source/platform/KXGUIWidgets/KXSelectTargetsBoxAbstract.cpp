/*
 * Ties the OK button to hasSomeSelection(). Subclasses create the button box first and call
 * updateExitStatus() themselves, initially and after each change of selection; before the box
 * exists the call does nothing.
 */
#include "KXSelectTargetsBoxAbstract.h"

#include "KXOkCancelButtonBox.h"

#include <QPushButton>

KXSelectTargetsBoxAbstract::KXSelectTargetsBoxAbstract(QWidget* parent) : QDialog(parent)
{
}

QPushButton* KXSelectTargetsBoxAbstract::okButton() const
{
    return myButtons ? myButtons->okButton() : nullptr;
}

QDialogButtonBox* KXSelectTargetsBoxAbstract::createButtonBox()
{
    myButtons = new KXOkCancelButtonBox(this);
    return myButtons;
}

void KXSelectTargetsBoxAbstract::updateExitStatus()
{
    if (QPushButton* ok = okButton())
        ok->setEnabled(hasSomeSelection());
}
