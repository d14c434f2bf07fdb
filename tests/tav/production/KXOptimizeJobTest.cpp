/*
 * Checks the rules that preparation jobs share: costs, progress, being prepared once, cancelling,
 * the hand-off to the GUI thread, and saving a JPEG. Small test jobs stand in for real work and
 * record what was run, in which order or in which thread. In the hand-off a job emits a request, a
 * receiver runs the drawing and reports the result back, and only then does prepare return. The
 * composite tests build on this: the composite's own part goes through the hand-off, its sub-jobs
 * follow, and the project file comes last.
 */
#include "KXCartFixture.h"
#include "KXErrorHistory.h"
#include "KXFoto.h"
#include "KXOptimizeJobCompositum.h"
#include "KXWarningCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>

namespace {
// Takes the first argument of each recorded signal, which is the progress step, in the order of
// emission.
QList<int> steps(const QSignalSpy& spy)
{
    QList<int> result;
    for (const auto& call : spy)
        result << call.at(0).toInt();
    return result;
}

// A job whose work is drawing: it keeps the trip to the GUI thread and
// notes the thread it drew in.
class DrawingJob : public KXOptimizeJob
{
public:
    explicit DrawingJob(bool result = true) : KXOptimizeJob(KXAPMStatus()), myResult(result) {}
    QStringList toOrderTxt(int*, int*, int*) const override { return {}; }
    void buildXTCI(QDomElement&, int*, const KXOCRBillPosition&) const override {}
    bool prepareInMainThread(KXErrorHistory*) override
    {
        drawnIn = QThread::currentThread();
        return myResult;
    }
    // Atomic because the drawing may store it in one thread while the test reads it in another. It
    // stays null until something was drawn.
    std::atomic<QThread*> drawnIn{nullptr};

private:
    bool myResult;
};

// Answers every request for the GUI thread by running the job's drawing
// there, as the order processing screen does.
void answerInThisThread(KXOptimizeJob* relay, QObject* context)
{
    // The queued connection runs the lambda in the thread of the context object, once that thread
    // processes events. When the context is destroyed the connection ends with it.
    QObject::connect(
        relay, &KXOptimizeJob::pleasePrepareInMainThread, context,
        [](KXOptimizeJob* job, KXErrorHistory* history) {
            job->preparationFinishedInMainThread(job->prepareInMainThread(history));
        },
        Qt::QueuedConnection);
}

// Runs the function in a worker thread while the test's thread processes
// events; fails the test when the worker has not ended after 10 seconds.
bool runInWorker(const std::function<void()>& work)
{
    QThread* worker = QThread::create(work);
    worker->start();
    // Up to 1000 rounds of 10 ms make the 10 seconds. Events must be processed in each round,
    // since a queued request for drawing would otherwise never be answered and the worker would go
    // on waiting.
    for (int waited = 0; waited < 10000 && !worker->isFinished(); waited += 10) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    const bool finished = worker->wait(100);
    // A QThread must not be destroyed while it runs, so a worker that is still busy is left alone
    // and the caller gets false.
    if (finished)
        delete worker;
    return finished;
}
}

// Images cost by their pixels: one unit per 100,000 pixels and a floor of 40.
struct CostCase
{
    double width;
    double height;
    int costs;
};

class PixelCosts : public ::testing::TestWithParam<CostCase>
{
};

TEST_P(PixelCosts, FollowThePixelCount)
{
    EXPECT_EQ(KXOptimizeJob::calculatePreparationCostsPixelBased(QSizeF(GetParam().width, GetParam().height)),
              GetParam().costs);
}

// 316 by 316 is 99,856 pixels and costs the same 40 as an empty size. A million pixels cost 72 and
// twelve million 473, so costs grow more slowly than the pixel count.
INSTANTIATE_TEST_SUITE_P(Sizes, PixelCosts,
                         ::testing::Values(CostCase{316, 316, 40}, CostCase{0, 0, 40}, CostCase{1000, 1000, 72},
                                           CostCase{4000, 3000, 473}));

TEST(OptimizeJob, ALayerIsFiveTimesTheZPositionPlusTheKindsAddition)
{
    EXPECT_EQ(KXOptimizeJob::layerForZPosition(2, 3000), 3010);
}

// The setter takes the total reached so far and the signal carries the difference: 30, then 50 -
// 30 = 20, and prepare reports the remaining 80 - 50 = 30.
TEST(OptimizeJob, PartialProgressAndTheRestAddUpToTheCosts)
{
    KXTestOptimizeJob job({}, true, 80);
    QSignalSpy progress(&job, &KXOptimizeJob::didSomeHeavyStuff);
    job.setAllreadyIndicatedProgress(30);
    job.setAllreadyIndicatedProgress(50);
    KXErrorHistory history;
    EXPECT_TRUE(job.prepare(&history));
    EXPECT_EQ(steps(progress), (QList<int>{30, 20, 30}));
}

TEST(OptimizeJob, IsPreparedOnceAFailureCountsAsDoneAndACancelledJobDoesNothing)
{
    KXErrorHistory history;
    KXTestOptimizeJob failing({}, false, 7);
    QSignalSpy progress(&failing, &KXOptimizeJob::didSomeHeavyStuff);
    EXPECT_FALSE(failing.prepare(&history));
    EXPECT_TRUE(failing.preparationFinished());
    // The second call returns true without working again, so the failure is heard only from the
    // first call. The costs of 7 are reported once, failure or not.
    EXPECT_TRUE(failing.prepare(&history));
    EXPECT_EQ(failing.preparations, 1);
    EXPECT_EQ(steps(progress), QList<int>{7});

    KXTestOptimizeJob cancelled({});
    cancelled.setCancelled(true);
    QSignalSpy none(&cancelled, &KXOptimizeJob::didSomeHeavyStuff);
    // A job cancelled beforehand also returns true, but it stays unfinished and reports no
    // progress.
    EXPECT_TRUE(cancelled.prepare(&history));
    EXPECT_EQ(cancelled.preparations, 0);
    EXPECT_FALSE(cancelled.preparationFinished());
    EXPECT_EQ(none.count(), 0);
}

TEST(OptimizeJobHandOff, TheDrawingRunsInTheGuiThreadWhileTheWorkerWaits)
{
    DrawingJob job(false);
    QObject gui;
    answerInThisThread(&job, &gui);
    KXErrorHistory history;
    // Starts as the opposite of the expected result, so that false can only come from prepare.
    std::atomic<bool> result{true};
    ASSERT_TRUE(runInWorker([&] { result = job.prepare(&history); }));
    EXPECT_FALSE(result);
    EXPECT_EQ(job.drawnIn.load(), QThread::currentThread());
}

TEST(OptimizeJobHandOff, AnEarlyAnswerIsFoundAndAJobMadeUndoneWaitsForANewOne)
{
    DrawingJob job;
    // Answered at once, in the worker, before it begins to wait.
    QObject::connect(&job, &KXOptimizeJob::pleasePrepareInMainThread, &job,
                     [](KXOptimizeJob* requester, KXErrorHistory*) { requester->preparationFinishedInMainThread(true); },
                     Qt::DirectConnection);
    KXErrorHistory history;
    EXPECT_TRUE(job.prepare(&history));
    // Without this the direct answer would also reply to the second request, and nothing would be
    // drawn.
    QObject::disconnect(&job, &KXOptimizeJob::pleasePrepareInMainThread, &job, nullptr);

    // Prepared again: the old answer does not count, the GUI thread's does.
    QObject gui;
    answerInThisThread(&job, &gui);
    // A finished job returns from prepare at once, so it has to be made undone before it asks
    // again.
    job.setPreparationFinished(false);
    std::atomic<bool> result{false};
    ASSERT_TRUE(runInWorker([&] { result = job.prepare(&history); }));
    EXPECT_TRUE(result);
    // The first answer drew nothing, so this thread can only have been noted by the second
    // request.
    EXPECT_EQ(job.drawnIn.load(), QThread::currentThread());
}

// A composite costs one unit of its own and its sub-jobs' costs, reports
// each share once, and prepares the project file last.
class ProjectFileJob : public KXTestOptimizeJob
{
public:
    ProjectFileJob(QStringList* order) : KXTestOptimizeJob({}), myOrder(order) {}
    // Being outside the first phase is what puts this job behind the others, however early it was
    // added.
    bool istFirstPhase() const override { return false; }
    bool prepareHeavyStuff(KXErrorHistory* history) override
    {
        *myOrder << QStringLiteral("project");
        // The base class still counts the preparation and supplies the result.
        return KXTestOptimizeJob::prepareHeavyStuff(history);
    }

private:
    QStringList* myOrder;
};

class NamedJob : public KXTestOptimizeJob
{
public:
    NamedJob(const QString& name, QStringList* order, int costs = 1)
        : KXTestOptimizeJob({}, true, costs), myName(name), myOrder(order)
    {
    }
    bool prepareHeavyStuff(KXErrorHistory* history) override
    {
        *myOrder << myName;
        return KXTestOptimizeJob::prepareHeavyStuff(history);
    }

private:
    QString myName;
    // Not owned. The list is appended to without a lock, so the jobs sharing it must run one after
    // the other.
    QStringList* myOrder;
};

// The composite's own part is answered at once, in this thread, as the
// screen would answer it.
class Composite : public ::testing::Test
{
protected:
    Composite()
    {
        QObject::connect(
            &composite, &KXOptimizeJob::pleasePrepareInMainThread, &composite,
            [](KXOptimizeJob* job, KXErrorHistory* history) {
                job->preparationFinishedInMainThread(job->prepareInMainThread(history));
            },
            Qt::DirectConnection);
    }
    KXOptimizeJobCompositum composite{KXAPMStatus(), nullptr};
    QStringList order;
};

TEST_F(Composite, CostsOneOfItsOwnAndReportsEveryShareOnce)
{
    composite.addSubJob(KXOptimizeJobPtr(new KXTestOptimizeJob({}, true, 40)));
    composite.addSubJob(KXOptimizeJobPtr(new KXTestOptimizeJob({}, true, 72)));
    // 1 + 40 + 72 = 113 with the sub-jobs, and only the composite's own 1 without them.
    EXPECT_EQ(composite.preparationCosts(true), 113);
    EXPECT_EQ(composite.preparationCosts(false), 1);
    QSignalSpy progress(&composite, &KXOptimizeJob::didSomeHeavyStuff);
    KXErrorHistory history;
    EXPECT_TRUE(composite.prepare(&history));
    QList<int> reported = steps(progress);
    ASSERT_EQ(reported.size(), 3);
    EXPECT_EQ(reported.takeFirst(), 1);
    // Only the composite's own share has a fixed place, at the front; the sub-jobs may run in
    // either order, so their shares are sorted before comparing.
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, (QList<int>{40, 72}));
    EXPECT_TRUE(composite.preparationFinished());
}

TEST_F(Composite, PreparesTheProjectFileAfterEveryOtherSubJob)
{
    composite.addSubJob(KXOptimizeJobPtr(new ProjectFileJob(&order)));
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")})
        composite.addSubJob(KXOptimizeJobPtr(new NamedJob(name, &order)));
    KXErrorHistory history;
    // Repeated because the order of the sub-jobs may differ from run to run. Each run must first
    // be made undone, or prepare would skip the finished jobs.
    for (int run = 0; run < 5; ++run) {
        order.clear();
        composite.setPreparationFinished(false);
        composite.prepare(&history);
        ASSERT_EQ(order.size(), 5);
        EXPECT_EQ(order.last(), QStringLiteral("project"));
    }
}

TEST_F(Composite, FinishedOnlyWithItsSubJobsAndUndoneWithThemAll)
{
    auto sub = QSharedPointer<KXTestOptimizeJob>::create(QStringList(), true, 3);
    composite.addSubJob(sub);
    composite.setPreparationFinished(true);
    // Marking the composite finished does not reach down to the sub-job, whereas marking it undone
    // does.
    EXPECT_FALSE(composite.preparationFinished());
    sub->setPreparationFinished(true);
    EXPECT_TRUE(composite.preparationFinished());
    composite.setPreparationFinished(false);
    EXPECT_FALSE(sub->preparationFinished());
}

TEST_F(Composite, ACancelDuringTheFirstSubJobPreparesNoOtherAndFails)
{
    // The cancel arrives queued while the first sub-job works.
    class CancellingJob : public KXTestOptimizeJob
    {
    public:
        explicit CancellingJob(KXOptimizeJobCompositum* parent) : KXTestOptimizeJob({}), myParent(parent) {}
        bool prepareHeavyStuff(KXErrorHistory* history) override
        {
            // The zero timer fires only when the composite's thread processes events, so the
            // cancel takes effect after this sub-job and before the next. Every sub-job posts it,
            // so it does not matter which one runs first.
            QTimer::singleShot(0, myParent, [parent = myParent] { parent->setCancelled(true); });
            return KXTestOptimizeJob::prepareHeavyStuff(history);
        }

    private:
        KXOptimizeJobCompositum* myParent;
    };
    QList<QSharedPointer<KXTestOptimizeJob>> subs;
    for (int i = 0; i < 3; ++i) {
        subs << QSharedPointer<KXTestOptimizeJob>(new CancellingJob(&composite));
        composite.addSubJob(subs.last());
    }
    KXErrorHistory history;
    // Unlike a job cancelled before it starts, a composite stopped halfway reports failure.
    EXPECT_FALSE(composite.prepare(&history));
    int prepared = 0;
    for (const auto& sub : subs)
        prepared += sub->preparations;
    EXPECT_EQ(prepared, 1);
}

// A production JPEG is written with the photo's metadata; where no file
// can be written the job hears false and the log names the path.
TEST(OptimizeJobSave, WritesTheJpegWithTheSourcesMetadataOrReportsThePath)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("quelle.jpg"));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(source, "JPEG"));
    KXTestOptimizeJob job({});
    const KXMetaData metaData = job.copyMetaData(KXFoto(source));

    const QFileInfo written(folder.filePath(QStringLiteral("I.jpg")));
    // Captures from before both saves, so the single warning expected at the end also shows that
    // the successful save logged none.
    KXWarningCapture warnings;
    EXPECT_TRUE(job.trySave(image, written, metaData));
    EXPECT_EQ(QImage(written.absoluteFilePath()).size(), QSize(64, 48));

    // The folder in this path does not exist, so the image cannot be written there.
    const QFileInfo nowhere(folder.filePath(QStringLiteral("fehlt/I.jpg")));
    EXPECT_FALSE(job.trySave(image, nowhere, metaData));
    EXPECT_EQ(warnings.warnings(), QStringList{QStringLiteral("Could not save: ") + nowhere.absoluteFilePath()});
}
