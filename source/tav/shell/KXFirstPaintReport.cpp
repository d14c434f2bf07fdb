#include "KXFirstPaintReport.h"

#include <QDateTime>
#include <QEvent>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

void KXFirstPaintReport::watch(QWidget* page)
{
    const QString file = qEnvironmentVariable(ENVIRONMENT_VARIABLE);
    if (page && !file.isEmpty())
        new KXFirstPaintReport(page, file);
}

KXFirstPaintReport::KXFirstPaintReport(QWidget* page, const QString& file) : QObject(page), myFile(file)
{
    // A page covered by its widgets may not get a paint event of its own.
    page->installEventFilter(this);
    for (QWidget* widget : page->findChildren<QWidget*>())
        widget->installEventFilter(this);
}

bool KXFirstPaintReport::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !myPainted) {
        myPainted = true;
        // The paint and its flush to the screen end before the next turn
        // of the event loop.
        QTimer::singleShot(0, this, &KXFirstPaintReport::writeReport);
    }
    return QObject::eventFilter(watched, event);
}

void KXFirstPaintReport::writeReport() const
{
    // Written aside and renamed: a reader never sees half a number.
    QSaveFile file(myFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
    file.commit();
}
