/*
 * Hands photos to worker threads and collects their analyses in memory. claimMissing() marks a
 * photo as pending; analyseOne(), on a worker, takes its analysis from the disk store or runs the
 * analyser, files the result and signals it. The mutex guards the two hashes and the pending and
 * left sets, which callers and workers share. The list of batches and the current cancel token
 * have no lock and belong to the thread that asks.
 */
#include "KXPhotoAnalysisCache.h"

#include "KXDirectoryConfig.h"
#include "KXPhotoAnalyser.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QMutexLocker>
#include <QtConcurrent>

// One photo of a batch on a worker thread, under the batch's cancel token.
struct KXPhotoAnalysisCache::Job
{
    using result_type = bool;
    KXPhotoAnalysisCache* cache;
    // A copy of the shared pointer, so the batch keeps the token it started with after cancel()
    // has put a new one in the cache.
    Token cancelled;
    bool operator()(const QString& path) const { return cache->analyseOne(path, cancelled); }
};

KXPhotoAnalysisCache* KXPhotoAnalysisCache::instance()
{
    static KXPhotoAnalysisCache* theCache =
        new KXPhotoAnalysisCache(KXDirectoryConfig::dataHome() + QStringLiteral("/analysis"));
    return theCache;
}

KXPhotoAnalysisCache::KXPhotoAnalysisCache(const QString& storeFolder, QObject* parent)
    : QObject(parent), myStore(storeFolder), myAnalyser(&KXPhotoAnalyser::analyse),
      myCancelled(std::make_shared<std::atomic<bool>>(false))
{
}

// The jobs hold a plain pointer to the cache, so it may not go before they end; the token makes
// those not yet started return at once.
KXPhotoAnalysisCache::~KXPhotoAnalysisCache()
{
    myCancelled->store(true);
    waitForPending();
}

// Workers call the analyser without taking the mutex, so set it while no batch runs.
void KXPhotoAnalysisCache::setAnalyser(const Analyser& analyser)
{
    myAnalyser = analyser;
}

QString KXPhotoAnalysisCache::keyOf(const QString& path, qint64 modifiedMs)
{
    return path + QLatin1Char('\n') + QString::number(modifiedMs);
}

QString KXPhotoAnalysisCache::keyOf(const QString& path)
{
    const QFileInfo file(path);
    return keyOf(path, file.exists() ? file.lastModified().toMSecsSinceEpoch() : -1);
}

KXPhotoAnalysis KXPhotoAnalysisCache::quickFacts(const QString& path)
{
    KXPhotoAnalysis facts;
    facts.id = path;
    QImageReader reader(path);
    QSize size = reader.size();
    // This bit is set in all four transformations that include a quarter turn, so a stored 4000 x
    // 3000 is reported as 3000 x 4000. An unreadable header gives an invalid size, which ends as 0
    // x 0.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    facts.width = qMax(0, size.width());
    facts.height = qMax(0, size.height());
    return facts;
}

// The token is looked at once, before the work; an analysis that has begun runs to its end. Both
// signals are sent after the mutex is released, because a slot called directly may ask contains(),
// which locks it again.
bool KXPhotoAnalysisCache::analyseOne(const QString& path, const Token& cancelled)
{
    if (cancelled->load()) {
        {
            QMutexLocker lock(&myMutex);
            myPending.remove(path);
            myLeft.insert(path);
        }
        emit photoLeft(path);
        return false;
    }
    const QFileInfo file(path);
    // Taken before the analysis: if the file changes meanwhile, the result is filed under the old
    // time and does not pass for the new content.
    const qint64 modifiedMs = file.lastModified().toMSecsSinceEpoch();
    KXPhotoAnalysis analysis;
    if (!myStore.recall(path, &analysis)) {
        analysis = myAnalyser(path);
        analysis.id = path;
        myStore.keep(path, modifiedMs, file.size(), analysis);
    }
    {
        QMutexLocker lock(&myMutex);
        myAnalyses.insert(keyOf(path, modifiedMs), analysis);
        myPending.remove(path);
    }
    emit photoAnalysed(path);
    return true;
}

QStringList KXPhotoAnalysisCache::claimMissing(const QStringList& paths, bool wait)
{
    QStringList missing;
    // Held for the whole loop, so that checking and marking are one step and two callers cannot
    // claim the same photo. A path listed twice is found pending the second time.
    QMutexLocker lock(&myMutex);
    for (const QString& path : paths) {
        const QString key = keyOf(path);
        if (myAnalyses.contains(key) || myPending.contains(path))
            continue;
        // Cancelled photos wait for a caller that waits for them.
        if (wait)
            myLeft.remove(path);
        else if (myLeft.contains(path))
            continue;
        // A photo that is no file has nothing to analyse.
        if (!QFileInfo(path).isFile()) {
            KXPhotoAnalysis nothing;
            nothing.id = path;
            myAnalyses.insert(key, nothing);
            continue;
        }
        missing << path;
        myPending << path;
    }
    return missing;
}

QVector<KXPhotoAnalysis> KXPhotoAnalysisCache::analysesOf(const QStringList& paths, bool wait)
{
    if (wait) {
        const QStringList missing = claimMissing(paths, true);
        if (!missing.isEmpty())
            QtConcurrent::blockingMapped<QList<bool>>(missing, Job{this, myCancelled});
        // Photos that an earlier batch had already claimed are not in missing, so they are waited
        // for here.
        waitForPending();
    } else {
        startBatch(claimMissing(paths, false));
    }
    QVector<KXPhotoAnalysis> result;
    result.reserve(paths.size());
    for (const QString& path : paths) {
        const QString key = keyOf(path);
        QMutexLocker lock(&myMutex);
        auto found = myAnalyses.constFind(key);
        if (found != myAnalyses.constEnd()) {
            result << *found;
        } else {
            auto quick = myQuick.constFind(key);
            if (quick == myQuick.constEnd()) {
                // The header is read without the mutex so that workers can file results meanwhile.
                // The hash may change in that time, so the iterator is taken anew from insert().
                lock.unlock();
                const KXPhotoAnalysis facts = quickFacts(path);
                lock.relock();
                quick = myQuick.insert(key, facts);
            }
            result << *quick;
        }
        result.last().id = path;
    }
    return result;
}

void KXPhotoAnalysisCache::startAnalyses(const QStringList& paths)
{
    startBatch(claimMissing(paths, true));
}

void KXPhotoAnalysisCache::startBatch(const QStringList& missing)
{
    if (missing.isEmpty())
        return;
    const QFuture<bool> batch = QtConcurrent::mapped(missing, Job{this, myCancelled});
    myBatches << batch;
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        // When waitForPending() has already collected this batch, nothing is left to collect and
        // analysed() is not sent a second time.
        if (collectFinished())
            emit analysed();
    });
    watcher->setFuture(batch);
}

bool KXPhotoAnalysisCache::waitFor(const QStringList& paths)
{
    QSet<QString> open;
    QEventLoop loop;
    bool stopped = false;
    auto settle = [&open, &loop](const QString& path) {
        open.remove(path);
        if (open.isEmpty())
            loop.quit();
    };
    // The loop lives on the calling thread, so signals from workers are queued and these functions
    // run there, inside exec(); open and stopped therefore need no mutex. The connections end with
    // the loop.
    connect(this, &KXPhotoAnalysisCache::photoAnalysed, &loop, settle);
    // Left by an earlier cancel while this wait already counted on it: asked for again.
    connect(this, &KXPhotoAnalysisCache::photoLeft, &loop, [this, &open](const QString& path) {
        if (open.contains(path))
            startAnalyses({path});
    });
    connect(this, &KXPhotoAnalysisCache::cancelled, &loop, [&stopped, &loop] {
        stopped = true;
        loop.quit();
    });
    // Counted once the signals are heard, so that no photo finishes unheard in between.
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile() && !contains(path))
            open << path;
    }
    if (open.isEmpty())
        return true;
    startAnalyses(paths);
    loop.exec();
    return !stopped;
}

int KXPhotoAnalysisCache::countMissing(const QStringList& paths) const
{
    QSet<QString> missing;
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile() && !contains(path))
            missing << path;
    }
    return missing.size();
}

bool KXPhotoAnalysisCache::contains(const QString& path) const
{
    const QString key = keyOf(path);
    QMutexLocker lock(&myMutex);
    return myAnalyses.contains(key);
}

// Jobs already handed out see their old token set, while batches started from now on get a fresh
// one. The new token is in place before the signal, so a slot may ask for analyses again.
void KXPhotoAnalysisCache::cancel()
{
    myCancelled->store(true);
    myCancelled = std::make_shared<std::atomic<bool>>(false);
    emit cancelled();
}

bool KXPhotoAnalysisCache::collectFinished()
{
    bool any = false;
    // Runs backwards because removeAt() shifts the later batches down by one.
    for (int i = myBatches.size() - 1; i >= 0; --i) {
        if (!myBatches.at(i).isFinished())
            continue;
        myBatches.removeAt(i);
        any = true;
    }
    return any;
}

void KXPhotoAnalysisCache::waitForPending()
{
    for (QFuture<bool>& batch : myBatches)
        batch.waitForFinished();
    if (collectFinished())
        emit analysed();
}

// Waits first, or a worker could still file a result after the clearing. The records on disk stay,
// so photos asked for again are recalled from there.
void KXPhotoAnalysisCache::clear()
{
    waitForPending();
    QMutexLocker lock(&myMutex);
    myAnalyses.clear();
    myQuick.clear();
}
