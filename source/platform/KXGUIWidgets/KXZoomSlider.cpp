/*
 * Couples a slider with a minus and a plus button that move it by one single step. The slider
 * holds the only copy of the value, and its change signal is both passed on to the outside and
 * used to refresh the buttons. updateButtons() derives their state from the range, the direction
 * and the caller's zoom-out permission, so whatever changes one of these has to end there.
 */
#include "KXZoomSlider.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

KXZoomSlider::KXZoomSlider(QWidget* parent, bool withButtons, bool inverted)
    : QWidget(parent), mySlider(new QSlider(Qt::Horizontal, this)), myZoomOut(new QToolButton(this)),
      myZoomIn(new QToolButton(this)), myWithButtons(withButtons)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    myZoomOut->setObjectName(QStringLiteral("zoomOutButton"));
    myZoomOut->setText(QStringLiteral("-"));
    myZoomOut->setAutoRaise(true);
    myZoomIn->setObjectName(QStringLiteral("zoomInButton"));
    myZoomIn->setText(QStringLiteral("+"));
    myZoomIn->setAutoRaise(true);
    row->addWidget(myZoomOut);
    row->addWidget(mySlider);
    row->addWidget(myZoomIn);
    // Mirrors only the drawing of the bar; which way the buttons move the value is up to
    // setInvertedControls().
    mySlider->setInvertedAppearance(inverted);
    connect(mySlider, &QSlider::valueChanged, this, &KXZoomSlider::valueChanged);
    connect(mySlider, &QSlider::valueChanged, this, &KXZoomSlider::updateButtons);
    connect(myZoomOut, &QToolButton::clicked, this, &KXZoomSlider::zoomOut);
    connect(myZoomIn, &QToolButton::clicked, this, &KXZoomSlider::zoomIn);
    updateButtons();
}

void KXZoomSlider::configureZoom(int minimum, int maximum, int value, int step)
{
    {
        // Configuring is no user change: the value is announced only by the caller.
        const QSignalBlocker blocker(mySlider);
        // The range comes before the value, because the slider clamps to the range it has: a value
        // of 200 would be cut to 99 under a new slider's default range of 0 to 99.
        mySlider->setRange(minimum, maximum);
        mySlider->setSingleStep(step);
        mySlider->setPageStep(step);
        mySlider->setValue(value);
    }
    // The blocked signal did not reach updateButtons() either, so it is called directly.
    updateButtons();
}

int KXZoomSlider::value() const
{
    return mySlider->value();
}

int KXZoomSlider::minimum() const
{
    return mySlider->minimum();
}

int KXZoomSlider::maximum() const
{
    return mySlider->maximum();
}

void KXZoomSlider::setValue(int value)
{
    mySlider->setValue(value);
    updateButtons();
}

void KXZoomSlider::setSliderVisible(bool visible)
{
    mySliderHidden = !visible;
    mySlider->setVisible(visible);
    updateButtons();
}

void KXZoomSlider::setInvertedControls(bool inverted)
{
    mySlider->setInvertedControls(inverted);
    updateButtons();
}

bool KXZoomSlider::invertedControls() const
{
    return mySlider->invertedControls();
}

void KXZoomSlider::zoomOutPossible(bool possible)
{
    myZoomOutPossible = possible;
    updateButtons();
}

void KXZoomSlider::zoomIn()
{
    const int step = mySlider->singleStep();
    // From 5 with step 1 this goes to 6, or to 4 with inverted controls. At the end of the range
    // the slider clamps, and an unchanged value emits no signal.
    mySlider->setValue(mySlider->value() + (invertedControls() ? -step : step));
}

void KXZoomSlider::zoomOut()
{
    // The slot can be called without the button, so disabling the button alone would not hold the
    // limit.
    if (!myZoomOutPossible)
        return;
    const int step = mySlider->singleStep();
    mySlider->setValue(mySlider->value() + (invertedControls() ? step : -step));
}

void KXZoomSlider::updateButtons()
{
    // Uses the stored flag because isVisible() is also false while the parent is not shown yet.
    const bool buttons = myWithButtons || mySliderHidden;
    myZoomOut->setVisible(buttons);
    myZoomIn->setVisible(buttons);
    const bool inverted = invertedControls();
    const int value = mySlider->value();
    const bool canGrow = value < mySlider->maximum();
    const bool canShrink = value > mySlider->minimum();
    // With inverted controls, a range of 2 to 8 and the value 2, zooming in is exhausted while
    // zooming out can still raise the value.
    myZoomIn->setEnabled(inverted ? canShrink : canGrow);
    myZoomOut->setEnabled(myZoomOutPossible && (inverted ? canGrow : canShrink));
}
