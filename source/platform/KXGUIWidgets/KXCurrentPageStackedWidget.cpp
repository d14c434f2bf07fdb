#include "KXCurrentPageStackedWidget.h"

KXCurrentPageStackedWidget::KXCurrentPageStackedWidget(QWidget* parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize KXCurrentPageStackedWidget::sizeHint() const
{
    const QWidget* page = currentWidget();
    if (!page)
        return QSize(0, 0);
    const QSize frame(2 * frameWidth(), 2 * frameWidth());
    return page->sizeHint().expandedTo(page->minimumSize()) + frame;
}

QSize KXCurrentPageStackedWidget::minimumSizeHint() const
{
    const QWidget* page = currentWidget();
    if (!page)
        return QSize(0, 0);
    const QSize frame(2 * frameWidth(), 2 * frameWidth());
    return page->minimumSizeHint().expandedTo(page->minimumSize()) + frame;
}
