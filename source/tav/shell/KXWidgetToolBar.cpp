#include "KXWidgetToolBar.h"

#include <QEvent>
#include <QHBoxLayout>

KXWidgetToolBar::KXWidgetToolBar(QWidget* widget, QWidget* parent) : QToolBar(parent), myWidget(widget)
{
    const bool shown = !widget->isHidden();
    // The tool bar's layout shows and hides what it holds itself: it holds
    // a frame around the widget, so the widget's own visibility stays free.
    auto* holder = new QWidget(this);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
    addWidget(holder);
    setMovable(false);
    // Told also while the tool bar itself is hidden.
    widget->installEventFilter(this);
    widget->setVisible(shown);
    setVisible(shown);
}

bool KXWidgetToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == myWidget && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        setVisible(event->type() == QEvent::ShowToParent);
    return QToolBar::eventFilter(watched, event);
}
