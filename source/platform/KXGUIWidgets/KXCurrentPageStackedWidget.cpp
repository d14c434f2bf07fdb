/*
 * Answers the size hints from the current page alone, and has the surrounding layout measure again
 * whenever another page becomes current.
 */
#include "KXCurrentPageStackedWidget.h"

KXCurrentPageStackedWidget::KXCurrentPageStackedWidget(QWidget* parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize KXCurrentPageStackedWidget::sizeHint() const
{
    return pageHint(&QWidget::sizeHint);
}

QSize KXCurrentPageStackedWidget::minimumSizeHint() const
{
    return pageHint(&QWidget::minimumSizeHint);
}

QSize KXCurrentPageStackedWidget::pageHint(QSize (QWidget::*hint)() const) const
{
    const QWidget* page = currentWidget();
    if (!page)
        return QSize(0, 0);
    // The frame takes room on both sides: a page 100 wide in a frame of 1 asks for 102.
    return (page->*hint)().expandedTo(page->minimumSize()) + QSize(2 * frameWidth(), 2 * frameWidth());
}
