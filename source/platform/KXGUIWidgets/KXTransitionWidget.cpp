/*
 * Fades from one grabbed picture to another and ends with one signal. prepareAnimation() has to
 * come before animate(), which starts the clock and the timer; each tick then sets the progress
 * and repaints until finish() stops the timer and emits. The duration is a single value that all
 * instances share.
 */
#include "KXTransitionWidget.h"

#include <QPainter>

namespace {
int transitionDuration = 250;
const int FRAME_MS = 16;
}

KXTransitionWidget::KXTransitionWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TransitionWidget"));
    myTimer.setInterval(FRAME_MS);
    connect(&myTimer, &QTimer::timeout, this, &KXTransitionWidget::step);
}

void KXTransitionWidget::setDuration(int milliseconds)
{
    transitionDuration = qMax(0, milliseconds);
}

int KXTransitionWidget::duration()
{
    return transitionDuration;
}

void KXTransitionWidget::prepareAnimation(QWidget* from, QWidget* to)
{
    myFrom = from && from->isVisible() ? from->grab() : QPixmap();
    myTo = to && to->isVisible() ? to->grab() : QPixmap();
    myTarget = to;
}

void KXTransitionWidget::animate(int mode)
{
    myMode = mode;
    myProgress = 0;
    // Without a duration the signal goes out before animate() returns, and step() never divides by
    // zero.
    if (transitionDuration == 0) {
        finish();
        return;
    }
    myClock.start();
    myTimer.start();
    update();
}

void KXTransitionWidget::step()
{
    // Progress follows the clock, not the number of ticks, so a late tick catches up: 100 ms of
    // 250 give 0.4.
    myProgress = qMin(1.0, double(myClock.elapsed()) / transitionDuration);
    update();
    if (myProgress >= 1.0)
        finish();
}

void KXTransitionWidget::finish()
{
    myTimer.stop();
    myProgress = 1.0;
    if (myMode == AnimationBack)
        emit backTransitionFinished();
    else
        emit transitionFinished(myTarget);
}

void KXTransitionWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!myFrom.isNull()) {
        painter.setOpacity(1.0 - myProgress);
        painter.drawPixmap(rect(), myFrom);
    }
    if (!myTo.isNull()) {
        painter.setOpacity(myProgress);
        painter.drawPixmap(rect(), myTo);
    }
}
