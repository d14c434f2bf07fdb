#include "ProductionRun.h"

#include "KXAPMStatus.h"
#include "KXErrorHistory.h"
#include "KXImageDiskHandling.h"
#include "KXOptimizeJob.h"
#include "KXOptimizeJobCompositum.h"
#include "KXOptimizer.h"
#include "KXOrderSource.h"
#include "KXShippingGroupId.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {
// Notes, in the worker, when a job of the tree asks for the GUI thread.
// The worker waits for the answer, so at most one request is open.
void watchRequests(const KXOptimizeJobPtr& job, const QElapsedTimer& clock, std::atomic<qint64>* requestedAt)
{
    QObject::connect(job.data(), &KXOptimizeJob::pleasePrepareInMainThread, job.data(),
                     [&clock, requestedAt](KXOptimizeJob*, KXErrorHistory*) {
                         // Composites relay the request again in the GUI
                         // thread, after it was answered: only the worker's
                         // own request counts.
                         if (QThread::currentThread() == QCoreApplication::instance()->thread())
                             return;
                         qint64 open = -1;
                         requestedAt->compare_exchange_strong(open, clock.nsecsElapsed());
                     },
                     Qt::DirectConnection);
    if (auto* composite = qobject_cast<KXOptimizeJobCompositum*>(job.data())) {
        for (const KXOptimizeJobPtr& sub : composite->subJobs())
            watchRequests(sub, clock, requestedAt);
    }
}

int jobsInTree(const KXOptimizeJobPtr& job)
{
    int count = 1;
    if (auto* composite = qobject_cast<KXOptimizeJobCompositum*>(job.data())) {
        for (const KXOptimizeJobPtr& sub : composite->subJobs())
            count += jobsInTree(sub);
    }
    return count;
}

bool isJpeg(const QString& path)
{
    return path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
}
}

ProductionResult ProductionRun::produce(const KXShippingGroupId& group, const QString& output)
{
    ProductionResult result;
    KXImageDiskHandling::instance()->useTempDir(QDir(output));
    KXAPMStatus status;
    status.setOrderSource(KXOrderSource(1, 1));
    KXOptimizer optimizer(status);

    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> requestedAt{-1};
    // The jobs live in this thread and run in the worker, so the requests
    // reach the optimizer queued, here, as in the program.
    QObject::connect(&optimizer, &KXOptimizer::pleasePrepareInMainThread, &optimizer,
                     [&](KXOptimizeJob* job, KXErrorHistory* history) {
                         const qint64 arrived = clock.nsecsElapsed();
                         const bool prepared = job->prepareInMainThread(history);
                         result.drawingMs.add((clock.nsecsElapsed() - arrived) / 1e6);
                         job->preparationFinishedInMainThread(prepared);
                         const qint64 requested = requestedAt.exchange(-1);
                         ++result.handOffs;
                         result.handOffMs.add((clock.nsecsElapsed() - (requested >= 0 ? requested : arrived)) / 1e6);
                     });

    const qint64 start = clock.nsecsElapsed();
    optimizer.collectOptimizeJobs(group);
    result.jobs = optimizer.jobs().size();
    for (const KXOptimizeJobPtr& job : optimizer.jobs())
        watchRequests(job, clock, &requestedAt);
    KXErrorHistory history;
    bool produced = false;
    QThread* worker = QThread::create([&] { produced = optimizer.run(&history); });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    // A timer of 5 ms shows how long the GUI thread was kept from its
    // events: a tick late by more than its interval was blocked that long.
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    qint64 lastTick = clock.nsecsElapsed();
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        result.longestGuiBlockMs = qMax(result.longestGuiBlockMs, (now - lastTick) / 1e6);
        lastTick = now;
    });
    ticks.start(5);
    worker->start();
    loop.exec();
    worker->wait();
    ticks.stop();
    delete worker;
    // What the worker still sent (progress, working images) is taken too.
    QCoreApplication::processEvents();
    result.wallMs = (clock.nsecsElapsed() - start) / 1e6;
    result.produced = produced;
    result.errors = history.toStringList();
    for (const KXOptimizeJobPtr& job : optimizer.jobs())
        result.jobsInTree += jobsInTree(job);

    QDirIterator files(output, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        result.files << path;
        result.bytes += files.fileInfo().size();
        if (isJpeg(path))
            result.jpegs << path;
    }
    return result;
}
