#include "KXSelectTargetsBoxAbstract.h"

#include <QDialogButtonBox>
#include <QPushButton>

KXSelectTargetsBoxAbstract::KXSelectTargetsBoxAbstract(QWidget* parent) : QDialog(parent)
{
}

QPushButton* KXSelectTargetsBoxAbstract::okButton() const
{
    return myButtons ? myButtons->button(QDialogButtonBox::Ok) : nullptr;
}

QDialogButtonBox* KXSelectTargetsBoxAbstract::createButtonBox()
{
    myButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    myButtons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    myButtons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(myButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(myButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return myButtons;
}

void KXSelectTargetsBoxAbstract::updateExitStatus()
{
    if (QPushButton* ok = okButton())
        ok->setEnabled(hasSomeSelection());
}
