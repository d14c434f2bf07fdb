/*
 * Builds an OK and Cancel row that closes the given dialog with accept() or reject(). The dialog
 * is both parent and receiver, so it must exist already.
 */
#include "KXOkCancelButtonBox.h"

#include <QDialog>
#include <QPushButton>

KXOkCancelButtonBox::KXOkCancelButtonBox(QDialog* dialog)
    : QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog)
{
    button(QDialogButtonBox::Ok)->setText(tr("OK"));
    button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(this, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(this, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

// Not null, since the constructor asks for the OK button; callers can use it to enable or rename
// the button.
QPushButton* KXOkCancelButtonBox::okButton() const
{
    return button(QDialogButtonBox::Ok);
}
