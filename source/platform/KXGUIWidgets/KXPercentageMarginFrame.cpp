/*
 * Positions a single content widget by hand, without a layout, and does so again whenever the
 * margins, the content or the frame's size change.
 */
#include "KXPercentageMarginFrame.h"

KXPercentageMarginFrame::KXPercentageMarginFrame(QWidget* parent) : QFrame(parent) {}

void KXPercentageMarginFrame::setPercentageMargins(int left, int top, int right, int bottom)
{
    myLeft = left;
    myTop = top;
    myRight = right;
    myBottom = bottom;
    placeContent();
}

void KXPercentageMarginFrame::setContentWidget(QWidget* widget)
{
    // The widget must not be null. Reparenting hides it, hence the show() that follows.
    myContent = widget;
    widget->setParent(this);
    widget->show();
    placeContent();
    updateGeometry();
}

QSize KXPercentageMarginFrame::sizeHint() const
{
    return myContent ? myContent->sizeHint() : QSize(0, 0);
}

QSize KXPercentageMarginFrame::minimumSizeHint() const
{
    return QSize(0, 0);
}

void KXPercentageMarginFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeContent();
}

void KXPercentageMarginFrame::placeContent()
{
    if (!myContent)
        return;
    // Whole pixels, rounded down: a frame of 400 x 200 with margins of 10, 5, 10 and 5 puts the
    // content at (40, 10) with a size of 320 x 180.
    const int left = width() * myLeft / 100;
    const int top = height() * myTop / 100;
    myContent->setGeometry(left, top, width() - left - width() * myRight / 100,
                           height() - top - height() * myBottom / 100);
}
