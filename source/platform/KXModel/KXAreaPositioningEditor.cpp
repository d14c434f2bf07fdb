/*
 * Shows the frame of the first adapted area in four boxes and turns an edit into positioning
 * parameters. adaptTo fills the boxes silently; a user's change runs through report, which emits
 * the signal and leaves the areas alone.
 */
#include "KXAreaPositioningEditor.h"

#include "KXAreaAbstract.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

namespace {
// Frames are in tenths of a millimetre.
const double UNITS_PER_MM = 10.0;
}

KXAreaPositioningEditor::KXAreaPositioningEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("areaPositioningEditor"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    myX = addBox(tr("X"), 0);
    myY = addBox(tr("Y"), 1);
    myWidth = addBox(tr("Breite"), 2);
    myHeight = addBox(tr("Höhe"), 3);
    // Has to follow addBox, which sets a range reaching below zero.
    myWidth->setMinimum(1);
    myHeight->setMinimum(1);
    adaptTo(KXAreaAbstractList());
}

QDoubleSpinBox* KXAreaPositioningEditor::addBox(const QString& label, int row)
{
    auto* box = new QDoubleSpinBox(this);
    box->setDecimals(1);
    box->setRange(-10000, 10000);
    box->setSuffix(QStringLiteral(" mm"));
    // Typing reports once the entry is finished, not at every digit.
    box->setKeyboardTracking(false);
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(box, row, 1);
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this, box] { report(box); });
    return box;
}

void KXAreaPositioningEditor::adaptTo(const KXAreaAbstractList& areas)
{
    myAreas = areas;
    setEnabled(!areas.isEmpty());
    const QRectF frame = areas.isEmpty() ? QRectF() : areas.first()->rect();
    const std::pair<QDoubleSpinBox*, double> values[] = {
        {myX, frame.left()}, {myY, frame.top()}, {myWidth, frame.width()}, {myHeight, frame.height()}};
    for (const auto& value : values) {
        // Blocked so that filling the boxes is not reported as an edit by the user.
        const bool wasBlocked = value.first->blockSignals(true);
        value.first->setValue(value.second / UNITS_PER_MM);
        value.first->blockSignals(wasBlocked);
    }
}

void KXAreaPositioningEditor::report(QDoubleSpinBox* box)
{
    // Also reached from the constructor, where setMinimum raises the size boxes from 0 to 1 before
    // there are areas.
    if (myAreas.isEmpty())
        return;
    KXAreaPositioningParameters parameters;
    // The vertical line's x goes second: 12.5 mm becomes QPointF(0, 125). Either size box sends
    // both sides.
    if (box == myX)
        parameters.setPositioning(2, QPointF(0, myX->value() * UNITS_PER_MM));
    else if (box == myY)
        parameters.setPositioning(6, QPointF(myY->value() * UNITS_PER_MM, 0));
    else
        parameters.setScaling(1, QSizeF(myWidth->value(), myHeight->value()) * UNITS_PER_MM, 1);
    emit positioningParametersChanged(parameters);
}
