/*
 * Shows file names in a modal dialog. The names live only in the list widget: fill replaces its
 * rows, for the list constructor and showFailureList alike, and entries reads them back in row
 * order, so one dialog can be shown repeatedly without old names piling up.
 */
#include "KXPreparationFailureDialog.h"

#include "KXRequest.h"
#include "ui_KXPreparationFailureDialog.h"

KXPreparationFailureDialog::KXPreparationFailureDialog(QWidget* parent)
    : QDialog(parent), myUi(new Ui_KXPreparationFailureDialog)
{
    myUi->setupUi(this);
    connect(myUi->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

KXPreparationFailureDialog::KXPreparationFailureDialog(const QStringList& theFileNameList, QWidget* parent)
    : KXPreparationFailureDialog(parent)
{
    fill(theFileNameList);
}

KXPreparationFailureDialog::~KXPreparationFailureDialog()
{
    // The Ui object is no QObject, so no parent deletes it; the widgets it points to belong to the
    // dialog.
    delete myUi;
}

QStringList KXPreparationFailureDialog::entries() const
{
    QStringList entries;
    for (int row = 0; row < myUi->myListWidget->count(); ++row)
        entries << myUi->myListWidget->item(row)->text();
    return entries;
}

void KXPreparationFailureDialog::fill(const QStringList& theFileNameList)
{
    myUi->myListWidget->clear();
    myUi->myListWidget->addItems(theFileNameList);
}

void KXPreparationFailureDialog::showFailureList(const QStringList& theFileNameList)
{
    fill(theFileNameList);
    // Through the prompt catalogue: recorded, and answered in tests.
    KXRequest::execDialog(this);
}
