/*
 * Provides a container widget whose height follows its width: a width change calls
 * updateGeometry(), which makes the parent layout ask for the size hints again.
 */
#include "KXBottomToolBar.h"

#include <QResizeEvent>
#include <QVariant>

KXBottomToolBar::KXBottomToolBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BottomToolbarWidget"));
    setProperty("cssstyle", QStringLiteral("BottomToolbarWidget"));
    setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

QSize KXBottomToolBar::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    // Before the first layout the width is nobody's choice yet.
    if (testAttribute(Qt::WA_Resized) && hasHeightForWidth())
        hint.setHeight(qMax(hint.height(), heightForWidth(width())));
    return hint;
}

QSize KXBottomToolBar::minimumSizeHint() const
{
    return QSize(QWidget::minimumSizeHint().width(), sizeHint().height());
}

void KXBottomToolBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A change of height alone is ignored, so the new height that results from this call does not
    // trigger another round.
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}
