/*
 * Keeps one length and shows it in a spin box per tool bar; an edit in one box reaches the others
 * through chooseDistance().
 */
#include "KXDistanceAction.h"

#include "KXDistanceSpinBox.h"

namespace {
const double LONGEST = 20.0;
}

KXDistanceAction::KXDistanceAction(QObject* parent) : QWidgetAction(parent) {}

void KXDistanceAction::setDistance(double millimetres)
{
    // Clamps to 0 to 20 mm: 25 becomes 20, -3 becomes 0.
    myMillimetres = qBound(0.0, millimetres, LONGEST);
    for (QWidget* widget : createdWidgets()) {
        if (auto* box = qobject_cast<KXDistanceSpinBox*>(widget)) {
            // Otherwise the box would report this change back to chooseDistance() and announce it.
            const QSignalBlocker blocker(box);
            box->setDistance(myMillimetres);
        }
    }
}

void KXDistanceAction::chooseDistance(double millimetres)
{
    setDistance(millimetres);
    emit distanceChanged(myMillimetres);
}

QWidget* KXDistanceAction::createWidget(QWidget* parent)
{
    auto* box = new KXDistanceSpinBox(parent, 0.0, LONGEST);
    box->setSingleStepDistance(0.5);
    box->setDistance(myMillimetres);
    box->setToolTip(toolTip());
    box->setEnabled(isEnabled());
    // Connected last, so the starting value is not announced.
    connect(box, &KXDistanceSpinBox::distanceChanged, this, &KXDistanceAction::chooseDistance);
    return box;
}
