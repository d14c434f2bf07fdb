/*
 * Exercises KXOptimizer, which holds a list of jobs, prepares them one after another and reports
 * progress, costs and an overall result. Jobs come in either by addJob or by collecting them from
 * the cart for given shipping groups, where photo prints of one article share a job. The collected
 * jobs also supply text lines and XML order positions. A job that has run is skipped by later runs
 * until all jobs are marked undone.
 */
#include "KXCartFixture.h"
#include "KXErrorHistory.h"
#include "KXOptimizer.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// A job that cancels its runner while it prepares.
class CancellingJob : public KXTestOptimizeJob
{
public:
    explicit CancellingJob(KXOptimizer* runner) : KXTestOptimizeJob({}), myRunner(runner) {}
    bool prepare(KXErrorHistory* history) override
    {
        // The cancel comes before the base class prepares, so the job that is already under way
        // still finishes and is counted as one preparation.
        myRunner->cancel();
        return KXTestOptimizeJob::prepare(history);
    }

private:
    KXOptimizer* myRunner;
};

// An item whose job is made for the order run.
class JobItem : public KXTestOrderableItem
{
public:
    KXOptimizeJobPtr createOptimizeJob(const KXAPMStatus&) override
    {
        // The job is kept as well as returned, so that the test can compare it with the one the
        // runner collected.
        myJob = KXOptimizeJobPtr(new KXTestOptimizeJob({QStringLiteral("PROJECT=1")}));
        return myJob;
    }
    KXOptimizeJobPtr optimizeJob() const override { return myJob; }

private:
    KXOptimizeJobPtr myJob;
};
}

class Optimizer : public ::testing::Test
{
protected:
    KXCartFixture fixture;
    KXOptimizer runner{KXAPMStatus()};
};

struct RunCase
{
    QList<bool> results;
    bool expected;
};

class OptimizerRun : public Optimizer, public ::testing::WithParamInterface<RunCase>
{
};

// A failed job does not end the run. For true, false, true the result is false, yet progress is
// signalled three times and the costs are 3. An empty list succeeds.
TEST_P(OptimizerRun, ResultIsTheAndOfTheJobs)
{
    for (bool result : GetParam().results)
        runner.addJob(KXOptimizeJobPtr(new KXTestOptimizeJob({}, result)));
    QSignalSpy progress(&runner, &KXOptimizer::increaseProgress);
    KXErrorHistory history;
    EXPECT_EQ(runner.run(&history), GetParam().expected);
    EXPECT_EQ(progress.count(), GetParam().results.size());
    EXPECT_EQ(runner.preparationCosts(), GetParam().results.size());
}

INSTANTIATE_TEST_SUITE_P(Jobs, OptimizerRun,
                         ::testing::Values(RunCase{{}, true}, RunCase{{true, true}, true}, RunCase{{true, false, true}, false}));

TEST_F(Optimizer, StopsAfterTheJobDuringWhichItWasCancelledAndRunsAgainWhenUndone)
{
    auto first = QSharedPointer<KXTestOptimizeJob>(new CancellingJob(&runner));
    auto second = QSharedPointer<KXTestOptimizeJob>(new KXTestOptimizeJob({}));
    runner.addJob(first);
    runner.addJob(second);
    KXErrorHistory history;
    runner.run(&history);
    EXPECT_EQ(first->preparations, 1);
    EXPECT_EQ(second->preparations, 0);
    // The job behind the cancelling one is never prepared, but it is marked as cancelled too.
    EXPECT_TRUE(second->isCancelled());
    // Running again without a reset does not repeat the first job.
    runner.run(&history);
    EXPECT_EQ(first->preparations, 1);
    runner.markAllJobsUndone();
    runner.run(&history);
    EXPECT_EQ(first->preparations, 2);
}

TEST_F(Optimizer, CollectsOneJobPerPhotoArticleAndTheJobsOfOtherItems)
{
    auto project = std::make_unique<JobItem>();
    fixture.add(project.get(), 1001);
    fixture.add(5001);
    fixture.add(5001);
    fixture.add(5011);
    fixture.add(6001);  // another shipping group
    runner.collectOptimizeJobs(KXShippingGroupIdList{1, 2});
    // The project has one job, the two prints of 5001 share another and 5011 has the third. The
    // article 6001 lies outside the groups 1 and 2.
    ASSERT_EQ(runner.jobs().size(), 3);
    EXPECT_EQ(runner.jobs().first(), project->optimizeJob());
    // There is one ARTICLEID line for each of the three prints, although they share two jobs.
    EXPECT_EQ(runner.imageStuff().filter(QStringLiteral("ARTICLEID=")).size(), 3);
    EXPECT_EQ(runner.imageStuff().count(QString()), 3);
    // The cart is deleted while the project is still alive, since it was given only a raw pointer
    // to it.
    KXOrderGroup::deleteInstance();
}

TEST_F(Optimizer, APhotoJobDeclaresEveryPrintWithARunningCounter)
{
    fixture.add(5001, 2);
    fixture.add(5011, 1);
    runner.collectOptimizeJobs(KXShippingGroupId(2));
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("parts"));
    document.appendChild(root);
    // The amounts are 2 and 1, but the result counts positions and not copies. Bill 1 has no photo
    // prints here and adds nothing.
    EXPECT_EQ(runner.buildImageStuffXTCI(root, KXOCRBill(2)), 2);
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("orderposition")).size(), 2);
    EXPECT_EQ(runner.buildImageStuffXTCI(root, KXOCRBill(1)), 0);
}

TEST_F(Optimizer, PropertiesSkipEmptyPairs)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("orderposition"));
    document.appendChild(element);
    KXTestOptimizeJob job({});
    job.addProperties2XTCI(element, {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QString()}});
    // The second call must reuse the existing properties element. The pair b has an empty value
    // and is left out, so a and c are the two that remain.
    job.addProperties2XTCI(element, {{QStringLiteral("c"), QStringLiteral("3")}});
    const QDomNodeList properties = element.elementsByTagName(QStringLiteral("property"));
    ASSERT_EQ(element.elementsByTagName(QStringLiteral("properties")).size(), 1);
    ASSERT_EQ(properties.size(), 2);
    EXPECT_EQ(properties.at(1).toElement().attribute(QStringLiteral("name")), QStringLiteral("c"));
}
