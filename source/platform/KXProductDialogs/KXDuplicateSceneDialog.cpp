/*
 * Collects a number of cards and a choice of sides; the copying is left to the caller, who reads
 * the answers back from the widgets. The limit given to the constructor becomes the spin box's
 * maximum, and maximumCardCount() returns it from there. The radio buttons exclude each other
 * because they share a parent, so only backs are meant when both side queries return false.
 */
#include "KXDuplicateSceneDialog.h"

#include "KXOkCancelButtonBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

KXDuplicateSceneDialog::KXDuplicateSceneDialog(int maximumCardCount, QWidget* parent)
    : KXPromptedDialog(parent), myCount(new QSpinBox(this)),
      myBoth(new QRadioButton(tr("Vorder- und Rückseiten"), this)),
      myFront(new QRadioButton(tr("Nur Vorderseiten"), this)), myRear(new QRadioButton(tr("Nur Rückseiten"), this))
{
    setObjectName(QStringLiteral("duplicateSceneDialog"));
    setWindowTitle(tr("Karte duplizieren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Auf wie viele der folgenden Karten soll diese Seite kopiert werden?"), this));
    auto* form = new QFormLayout;
    // A product without following cards still shows the dialog; nothing can be chosen then.
    const int maximum = std::max(0, maximumCardCount);
    myCount->setObjectName(QStringLiteral("targetCardsCount"));
    // Five following cards give 1 to 5. Zero or a negative count gives 0 to 0, and the OK button
    // stays disabled.
    myCount->setRange(std::min(1, maximum), maximum);
    myCount->setValue(myCount->minimum());
    form->addRow(tr("Anzahl Karten:"), myCount);
    layout->addLayout(form);
    myBoth->setChecked(true);
    for (QRadioButton* side : {myBoth, myFront, myRear})
        layout->addWidget(side);
    auto* buttons = new KXOkCancelButtonBox(this);
    buttons->okButton()->setEnabled(maximum > 0);
    layout->addWidget(buttons);
}

int KXDuplicateSceneDialog::maximumCardCount() const
{
    return myCount->maximum();
}

int KXDuplicateSceneDialog::targetCardsCount() const
{
    return myCount->value();
}

// The spin box clips the count: with a maximum of 5, 9 becomes 5 and 0 becomes 1.
void KXDuplicateSceneDialog::setTargetCardsCount(int count)
{
    myCount->setValue(count);
}

bool KXDuplicateSceneDialog::duplicateToFrontAndRear() const
{
    return myBoth->isChecked();
}

bool KXDuplicateSceneDialog::duplicateToFrontOnly() const
{
    return myFront->isChecked();
}

// Values other than 1 and 2 choose both sides.
void KXDuplicateSceneDialog::setSides(int sides)
{
    (sides == 1 ? myFront : sides == 2 ? myRear : myBoth)->setChecked(true);
}
