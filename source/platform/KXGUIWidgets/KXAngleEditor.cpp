/*
 * Wraps a spin box for whole degrees that reports changes made in the box but not those made
 * through setAngle.
 */
#include "KXAngleEditor.h"

#include <QHBoxLayout>
#include <QSpinBox>

KXAngleEditor::KXAngleEditor(QWidget* parent) : QWidget(parent), myBox(new QSpinBox(this))
{
    setObjectName(QStringLiteral("angleEditor"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    myBox->setRange(0, 359);
    myBox->setWrapping(true);
    myBox->setSuffix(QStringLiteral("°"));
    layout->addWidget(myBox);
    connect(myBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int degrees) {
        // The mixed state ends before the signal goes out, and 0 reads as "0°" again.
        myMixed = false;
        myBox->setSpecialValueText(QString());
        emit angleChanged(degrees);
    });
}

int KXAngleEditor::angle() const
{
    return myBox->value();
}

void KXAngleEditor::setAngle(int degrees)
{
    const bool wasBlocked = myBox->blockSignals(true);
    // Brings any angle into 0 to 359: -90 stays -90 after the first remainder, then becomes 270;
    // 360 becomes 0.
    myBox->setValue(((degrees % 360) + 360) % 360);
    myBox->blockSignals(wasBlocked);
}

// Reads the box's present value, so call setAngle first.
void KXAngleEditor::setMixedState(bool mixed)
{
    myMixed = mixed;
    // The lowest value reads as nothing while the areas differ.
    myBox->setSpecialValueText(mixed && myBox->value() == 0 ? QStringLiteral(" ") : QString());
}
