#include "KXFirstPaintWatcher.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

KXFirstPaintWatcher* KXFirstPaintWatcher::of(QWidget* page)
{
    if (!page)
        return nullptr;
    if (auto* watcher = page->findChild<KXFirstPaintWatcher*>(QString(), Qt::FindDirectChildrenOnly))
        return watcher;
    return new KXFirstPaintWatcher(page);
}

KXFirstPaintWatcher::KXFirstPaintWatcher(QWidget* page) : QObject(page)
{
    // A page covered by its widgets may not get a paint event of its own.
    page->installEventFilter(this);
    for (QWidget* widget : page->findChildren<QWidget*>())
        widget->installEventFilter(this);
}

bool KXFirstPaintWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !mySeen) {
        mySeen = true;
        // The paint and its flush to the screen end before the next turn
        // of the event loop.
        QTimer::singleShot(0, this, [this] {
            myPainted = true;
            emit painted();
        });
    }
    return QObject::eventFilter(watched, event);
}
