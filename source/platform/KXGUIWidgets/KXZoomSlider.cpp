#include "KXZoomSlider.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>

KXZoomSlider::KXZoomSlider(QWidget* parent, bool withButtons, bool inverted) : QWidget(parent), mySlider(new QSlider(Qt::Horizontal, this))
{
    (void)withButtons;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mySlider);
    mySlider->setInvertedAppearance(inverted);
    connect(mySlider, &QSlider::valueChanged, this, &KXZoomSlider::valueChanged);
}

void KXZoomSlider::configureZoom(int minimum, int maximum, int value, int step)
{
    // Configuring is no user change: the value is announced only by the caller.
    const QSignalBlocker blocker(mySlider);
    mySlider->setRange(minimum, maximum);
    mySlider->setSingleStep(step);
    mySlider->setPageStep(step);
    mySlider->setValue(value);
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

void KXZoomSlider::setSliderVisible(bool visible)
{
    mySlider->setVisible(visible);
}
