/*
 * Runs the preparation of one job and keeps its progress account. The default heavy step emits a
 * signal and then sleeps until another thread delivers a bool through
 * preparationFinishedInMainThread. A receiver must therefore be connected and must answer on every
 * path, failures included, or the worker waits forever. Progress leaves the job as increments, the
 * last one covering whatever cost remains.
 */
#include "KXOptimizeJob.h"

#include "KXFoto.h"
#include "KXImageDiskHandling.h"
#include "KXImageFileHandler.h"
#include "KXImageLoader.h"
#include "KXMediaDescriptor.h"

#include <QDebug>
#include <QDomDocument>
#include <QMutexLocker>

#include <cmath>

KXOptimizeJob::KXOptimizeJob(const KXAPMStatus& status) : myStatus(status) {}

bool KXOptimizeJob::prepare(KXErrorHistory* history)
{
    // Neither case emits anything, so a repeated call adds no progress and a cancelled job does
    // not count as an error.
    if (cancelled() || preparationFinished())
        return true;
    bool ok = prepareHeavyStuff(history);
    if (ok)
        ok = prepareDesignProperties();
    // A failed job counts as done: it is not tried again in this run.
    setPreparationFinished(true);
    // With costs of 72 and 50 already indicated this emits 22; a failed job also reports its full
    // cost.
    emit didSomeHeavyStuff(preparationCosts(false) - allreadyIndicatedProgress());
    return ok;
}

bool KXOptimizeJob::prepareHeavyStuff(KXErrorHistory* history)
{
    {
        // An answer of an earlier trip must not stand for this one.
        QMutexLocker locker(&myHandOffMutex);
        myMainThreadAnswer.reset();
    }
    // The mutex is free here because a directly connected receiver may answer during the emit, and
    // locking a QMutex twice in one thread would deadlock.
    emit pleasePrepareInMainThread(this, history);
    QMutexLocker locker(&myHandOffMutex);
    // The loop handles spurious wake-ups and an answer that arrived before the wait; waiting
    // releases the mutex so the answer can be stored.
    while (!myMainThreadAnswer.has_value())
        myHandOffCondition.wait(&myHandOffMutex);
    return *myMainThreadAnswer;
}

bool KXOptimizeJob::prepareInMainThread(KXErrorHistory*)
{
    return true;
}

void KXOptimizeJob::preparationFinishedInMainThread(bool result)
{
    QMutexLocker locker(&myHandOffMutex);
    myMainThreadAnswer = result;
    myHandOffCondition.wakeAll();
}

int KXOptimizeJob::preparationCosts(bool) const
{
    // -1 means not computed yet, so a real cost of 0 is kept too.
    if (myPreparationCosts == -1)
        myPreparationCosts = calculatePreparationCosts();
    return myPreparationCosts;
}

bool KXOptimizeJob::currentKXInputSourceIsCD() const
{
    return myStatus.inputSource() == 1;
}

bool KXOptimizeJob::currentKXInputSourceIsNet() const
{
    return myStatus.inputSource() == 0;
}

void KXOptimizeJob::setAllreadyIndicatedProgress(int value)
{
    // The value is a running total: 30 and then 50 emit 30 and 20.
    const int increment = value - myIndicatedProgress;
    myIndicatedProgress = value;
    qDebug() << "production progress" << increment;
    emit didSomeHeavyStuff(increment);
}

int KXOptimizeJob::calculatePreparationCostsPixelBased(const QSizeF& size)
{
    // Cut to whole steps: 1000 by 1000 pixels gives 10, and 12.59 + 20 + 40 is cut to 72.
    const int steps = int(size.width() * size.height() / 100000.0);
    return int(std::pow(steps, 1.1) + 2 * steps + 40.0);
}

QFileInfo* KXOptimizeJob::uniqueFileInPreparationDirectory(const QString& name) const
{
    return KXImageDiskHandling::instance()->uniqueFileInPreparationDirectory(name);
}

bool KXOptimizeJob::trySave(const QImage& image, const QFileInfo& file, const KXMetaData& metaData) const
{
    if (KXImageFileHandler::saveQImageAsJPEG(image, file, metaData, false))
        return true;
    const bool saved = KXImageFileHandler::saveQImageAsJPEG(image, file, false);
    if (saved)
        qWarning().noquote() << "Saved without Metadata:" << file.absoluteFilePath();
    else
        qWarning().noquote() << "Could not save:" << file.absoluteFilePath();
    return saved;
}

KXMetaData KXOptimizeJob::copyMetaData(const KXFoto& foto) const
{
    return KXImageLoader::instance()->copyMetaData(KXMediaDescriptor(QFileInfo(foto.path()), KXVideoFrameIndex()));
}

void KXOptimizeJob::addDesignProperties(const KXDesignProperties& properties)
{
    myDesignProperties.addDesignProperties(properties);
}

void KXOptimizeJob::addDesignProperties(const KXDesignPropertiesList& list)
{
    for (const KXDesignProperties& entry : list.entries())
        myDesignProperties.addDesignProperties(entry);
}
