/*
 * Connects to the page's shared first-paint watcher and, when that signals, stores the current
 * time in the file named by the environment.
 */
#include "KXFirstPaintReport.h"

#include "KXFirstPaintWatcher.h"

#include <QDateTime>
#include <QSaveFile>
#include <QWidget>

void KXFirstPaintReport::watch(QWidget* page)
{
    const QString file = qEnvironmentVariable(ENVIRONMENT_VARIABLE);
    if (page && !file.isEmpty())
        new KXFirstPaintReport(page, file);
}

KXFirstPaintReport::KXFirstPaintReport(QWidget* page, const QString& file) : QObject(page), myFile(file)
{
    connect(KXFirstPaintWatcher::of(page), &KXFirstPaintWatcher::painted, this, &KXFirstPaintReport::writeReport);
}

void KXFirstPaintReport::writeReport() const
{
    // Written aside and renamed: a reader never sees half a number.
    QSaveFile file(myFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
    // Only the commit puts the new content under the real name; without it the temporary file is
    // dropped and nothing appears.
    file.commit();
}
