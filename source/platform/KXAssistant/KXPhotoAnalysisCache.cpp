#include "KXPhotoAnalysisCache.h"

#include "KXPhotoAnalyser.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QtConcurrent>

KXPhotoAnalysisCache* KXPhotoAnalysisCache::instance()
{
    static KXPhotoAnalysisCache* theCache = new KXPhotoAnalysisCache();
    return theCache;
}

KXPhotoAnalysisCache::KXPhotoAnalysisCache(QObject* parent) : QObject(parent)
{
}

KXPhotoAnalysisCache::~KXPhotoAnalysisCache()
{
    waitForPending();
}

QString KXPhotoAnalysisCache::keyOf(const QString& path)
{
    const QFileInfo file(path);
    return path + QLatin1Char('\n') + QString::number(file.exists() ? file.lastModified().toMSecsSinceEpoch() : -1);
}

KXPhotoAnalysis KXPhotoAnalysisCache::quickFacts(const QString& path)
{
    KXPhotoAnalysis facts;
    facts.id = path;
    QImageReader reader(path);
    QSize size = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    facts.width = qMax(0, size.width());
    facts.height = qMax(0, size.height());
    return facts;
}

void KXPhotoAnalysisCache::store(const QStringList& paths, const QList<KXPhotoAnalysis>& analyses)
{
    QMutexLocker lock(&myMutex);
    for (int i = 0; i < paths.size() && i < analyses.size(); ++i) {
        myAnalyses.insert(keyOf(paths.at(i)), analyses.at(i));
        myPending.remove(paths.at(i));
    }
}

QVector<KXPhotoAnalysis> KXPhotoAnalysisCache::analysesOf(const QStringList& paths, bool wait)
{
    QStringList keys;
    keys.reserve(paths.size());
    QStringList missing;
    {
        QMutexLocker lock(&myMutex);
        QSet<QString> seen;
        for (const QString& path : paths) {
            keys << keyOf(path);
            if (myAnalyses.contains(keys.last()) || myPending.contains(path) || seen.contains(path))
                continue;
            // A photo that is no file has nothing to analyse.
            if (!QFileInfo(path).isFile()) {
                KXPhotoAnalysis nothing;
                nothing.id = path;
                myAnalyses.insert(keys.last(), nothing);
            } else {
                missing << path;
                seen << path;
            }
        }
        for (const QString& path : qAsConst(missing))
            myPending << path;
    }
    if (wait) {
        if (!missing.isEmpty())
            store(missing, QtConcurrent::blockingMapped(missing, &KXPhotoAnalyser::analyse));
        waitForPending();
    } else if (!missing.isEmpty()) {
        const Batch batch{missing, QtConcurrent::mapped(missing, &KXPhotoAnalyser::analyse)};
        myBatches << batch;
        auto* watcher = new QFutureWatcher<KXPhotoAnalysis>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            watcher->deleteLater();
            if (collectFinished())
                emit analysed();
        });
        watcher->setFuture(batch.future);
    }
    QVector<KXPhotoAnalysis> result;
    result.reserve(paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        QMutexLocker lock(&myMutex);
        auto found = myAnalyses.constFind(keys.at(i));
        if (found != myAnalyses.constEnd()) {
            result << *found;
        } else {
            auto quick = myQuick.constFind(keys.at(i));
            if (quick == myQuick.constEnd()) {
                lock.unlock();
                const KXPhotoAnalysis facts = quickFacts(paths.at(i));
                lock.relock();
                quick = myQuick.insert(keys.at(i), facts);
            }
            result << *quick;
        }
        result.last().id = paths.at(i);
    }
    return result;
}

bool KXPhotoAnalysisCache::contains(const QString& path) const
{
    QMutexLocker lock(&myMutex);
    return myAnalyses.contains(keyOf(path));
}

bool KXPhotoAnalysisCache::collectFinished()
{
    bool any = false;
    for (int i = myBatches.size() - 1; i >= 0; --i) {
        const Batch batch = myBatches.at(i);
        if (!batch.future.isFinished())
            continue;
        store(batch.paths, batch.future.results());
        myBatches.removeAt(i);
        any = true;
    }
    return any;
}

void KXPhotoAnalysisCache::waitForPending()
{
    for (Batch& batch : myBatches)
        batch.future.waitForFinished();
    if (collectFinished())
        emit analysed();
}

void KXPhotoAnalysisCache::clear()
{
    waitForPending();
    QMutexLocker lock(&myMutex);
    myAnalyses.clear();
    myQuick.clear();
}
