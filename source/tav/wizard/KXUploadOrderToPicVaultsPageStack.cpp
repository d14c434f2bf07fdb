/*
 * Sizes a stack by the page in front, where QStackedWidget would go by all its pages. The size
 * queries ask the current page and fall back to the base class while the stack is empty.
 */
#include "KXUploadOrderToPicVaultsPageStack.h"

KXUploadOrderToPicVaultsPageStack::KXUploadOrderToPicVaultsPageStack(QWidget* parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this]() {
        // Tells the surrounding layout that the size hints have changed with the page; otherwise
        // it could keep the previous page's size.
        updateGeometry();
        // A scroll area that resizes its widget looks again when it is resized.
        adjustSize();
    });
}

QSize KXUploadOrderToPicVaultsPageStack::sizeHint() const
{
    return currentWidget() ? currentWidget()->sizeHint() : QStackedWidget::sizeHint();
}

QSize KXUploadOrderToPicVaultsPageStack::minimumSizeHint() const
{
    return currentWidget() ? currentWidget()->minimumSizeHint() : QStackedWidget::minimumSizeHint();
}

bool KXUploadOrderToPicVaultsPageStack::hasHeightForWidth() const
{
    return currentWidget() ? currentWidget()->hasHeightForWidth() : QStackedWidget::hasHeightForWidth();
}

int KXUploadOrderToPicVaultsPageStack::heightForWidth(int width) const
{
    return currentWidget() ? currentWidget()->heightForWidth(width) : QStackedWidget::heightForWidth(width);
}
