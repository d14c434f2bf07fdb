#include "KXCartFixture.h"
#include "KXErrorHistory.h"
#include "KXGeneralSettings.h"
#include "KXOCRBill.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobCompositum.h"
#include "KXOptimizeJobFotos.h"
#include "KXOptimizeJobLogFile.h"
#include "KXOptimizer.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A job that cancels its runner while it prepares.
class CancellingJob : public KXTestOptimizeJob
{
public:
    explicit CancellingJob(KXOptimizer* runner) : KXTestOptimizeJob({}), myRunner(runner) {}
    bool prepareHeavyStuff(KXErrorHistory* history) override
    {
        // Cancels in the middle of its own preparation, then still calls the base, so that this
        // preparation is counted and finishes normally.
        myRunner->cancel();
        return KXTestOptimizeJob::prepareHeavyStuff(history);
    }

private:
    // Not owned; the runner holds this job in turn, so an owning pointer here would close a
    // circle.
    KXOptimizer* myRunner;
};

// An item whose job is made for the order run.
class JobItem : public KXTestOrderableItem
{
public:
    KXOptimizeJobPtr createOptimizeJob(const KXAPMStatus&) override
    {
        // The job is kept as well as returned, so that a test can compare the one in the runner's
        // list with this very object.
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
    // A small picture of its own in the test's folder.
    QString photo(const QColor& color)
    {
        // The colour is the file name, red giving #ff0000.png: different colours make different
        // files, and the same colour would write to the same path again.
        return KXCartFixture::writePhoto(folder.filePath(color.name() + QStringLiteral(".png")), color);
    }
    // Members are destroyed in reverse order, so the runner goes before the cart and the folder
    // with the pictures goes last.
    QTemporaryDir folder;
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

TEST_P(OptimizerRun, ResultIsTheAndOfTheJobs)
{
    // The jobs' own order lines play no part here, so they stay empty.
    for (bool result : GetParam().results)
        runner.addJob(KXOptimizeJobPtr(new KXTestOptimizeJob({}, result)));
    QSignalSpy progress(&runner, &KXOptimizer::increaseProgress);
    KXErrorHistory history;
    EXPECT_EQ(runner.run(&history), GetParam().expected);
    // Progress is signalled once per job, failed ones included: true, false, true gives three
    // signals and the result false. Each of these jobs costs 1, so the total equals their number.
    // An empty runner succeeds with no signal and no cost.
    EXPECT_EQ(progress.count(), GetParam().results.size());
    EXPECT_EQ(runner.preparationCosts(), GetParam().results.size());
}

INSTANTIATE_TEST_SUITE_P(Jobs, OptimizerRun,
                         ::testing::Values(RunCase{{}, true}, RunCase{{true, true}, true}, RunCase{{true, false, true}, false}));

TEST_F(Optimizer, StopsAfterTheJobDuringWhichItWasCancelledAndJobsStayCancelled)
{
    // Held as the test job type so that its counter can be read, while the runner shares ownership
    // of the same object.
    auto first = QSharedPointer<KXTestOptimizeJob>(new CancellingJob(&runner));
    auto second = QSharedPointer<KXTestOptimizeJob>(new KXTestOptimizeJob({}));
    runner.addJob(first);
    runner.addJob(second);
    KXErrorHistory history;
    // Being cancelled is not a failure: the run still returns true, although the second job was
    // never prepared.
    EXPECT_TRUE(runner.run(&history));
    EXPECT_EQ(first->preparations, 1);
    EXPECT_EQ(second->preparations, 0);
    EXPECT_TRUE(second->cancelled());
    // Every job keeps its cancel: made undone, nothing is prepared again
    // until the cancel is taken back.
    runner.markAllJobsUndone();
    // The sum is still 1, from the first run, so neither job was prepared here although both were
    // marked undone.
    EXPECT_TRUE(runner.run(&history));
    EXPECT_EQ(first->preparations + second->preparations, 1);
    // Both steps are needed for another preparation: the cancel has to be taken back and the job
    // marked undone. The first job then cancels the runner once more while it prepares, so nothing
    // is claimed about the second.
    first->setCancelled(false);
    second->setCancelled(false);
    runner.markAllJobsUndone();
    runner.run(&history);
    EXPECT_EQ(first->preparations, 2);
}

TEST_F(Optimizer, AFailingJobDoesNotStopTheOthers)
{
    // The failing job is added first; if a failure ended the run, the second counter would stay at
    // 0.
    auto failing = QSharedPointer<KXTestOptimizeJob>::create(QStringList(), false);
    auto succeeding = QSharedPointer<KXTestOptimizeJob>::create(QStringList(), true);
    runner.addJob(failing);
    runner.addJob(succeeding);
    KXErrorHistory history;
    EXPECT_FALSE(runner.run(&history));
    EXPECT_EQ(failing->preparations, 1);
    EXPECT_EQ(succeeding->preparations, 1);
}

TEST_F(Optimizer, CollectsOneJobPerPhotoArticleAndTheJobsOfOtherItems)
{
    auto project = std::make_unique<JobItem>();
    fixture.add(project.get(), 1001);
    fixture.addPrint(photo(Qt::red), 5001);
    fixture.addPrint(photo(Qt::green), 5011);
    fixture.addPrint(photo(Qt::blue), 5001);
    fixture.add(5002);  // not a photo print: no job of its own
    fixture.add(6001);  // another shipping group
    // Three jobs are expected from these groups: the project's, one for article 5001 and one for
    // 5011. The two prints of 5001 share a job although another article was added between them.
    runner.collectOptimizeJobs(KXShippingGroupIdList{1, 2});
    ASSERT_EQ(runner.jobs().size(), 3);
    EXPECT_EQ(runner.jobs().first(), project->optimizeJob());
    // The prints' jobs in the order their articles first came.
    const QList<KXOptimizeJobFotos*> prints = runner.jobs().filter<KXOptimizeJobFotos>();
    ASSERT_EQ(prints.size(), 2);
    EXPECT_EQ(prints.at(0)->articleId().value, 5001);
    EXPECT_EQ(prints.at(0)->positions().size(), 2);
    EXPECT_EQ(prints.at(1)->articleId().value, 5011);
    // The order lines go by print, not by job: two positions of 5001 and one of 5011 make three of
    // each line.
    EXPECT_EQ(runner.imageStuff().filter(QStringLiteral("ARTICLEID=")).size(), 3);
    EXPECT_EQ(runner.imageStuff().filter(QStringLiteral("ORGFILE=")).size(), 3);
    KXOrderGroup::deleteInstance();
}

// On a server bill each article of prints is one order position, its
// quantity the bill's, its prints parts numbered from 0; positions run on.
TEST_F(Optimizer, EachArticleOfPrintsIsOneOrderPositionWithAPartPerPrint)
{
    fixture.addPrint(photo(Qt::red), 5001, 2);
    fixture.addPrint(photo(Qt::green), 5011, 1);
    fixture.addPrint(photo(Qt::blue), 5001, 3);
    runner.collectOptimizeJobs(KXShippingGroupId(2));
    KXOCRBill bill(2);
    QList<KXOCRBillPosition> positions;
    // The bill's quantities are the sums over the prints: 2 + 3 = 5 for article 5001 and 1 for
    // 5011.
    for (const auto& [articleId, quantity] : {std::pair<int, int>{5001, 5}, std::pair<int, int>{5011, 1}}) {
        KXOrderStatistic statistic;
        statistic.insert(KXCartFixture::article(articleId), quantity);
        positions << KXOCRBillPosition(statistic, quantity);
    }
    bill.setPositions(positions);
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("order"));
    document.appendChild(root);

    // Three prints of two articles give two order positions, and that number is returned.
    EXPECT_EQ(runner.buildImageStuffXTCI(root, bill), 2);

    const QDomElement first = root.firstChildElement(QStringLiteral("orderposition"));
    EXPECT_EQ(first.attribute(QStringLiteral("quantity")), QStringLiteral("5"));
    EXPECT_EQ(first.attribute(QStringLiteral("pos")), QStringLiteral("0"));
    EXPECT_EQ(first.attribute(QStringLiteral("lab_montage")), QStringLiteral("0"));
    const QDomNodeList parts = first.firstChildElement(QStringLiteral("parts")).elementsByTagName(QStringLiteral("part"));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(0).toElement().attribute(QStringLiteral("order_part_id")), QStringLiteral("0"));
    EXPECT_EQ(parts.at(1).toElement().attribute(QStringLiteral("order_part_id")), QStringLiteral("1"));
    // The second part of this position is the blue print, the third one added, with its own
    // quantity of 3; the position above carries the total of 5.
    EXPECT_EQ(parts.at(1).toElement().attribute(QStringLiteral("quantity")), QStringLiteral("3"));
    // The prints have used up the five copies of the bill position. This is read from the list
    // kept here, not from the bill it was handed to.
    EXPECT_EQ(positions.at(0).freeQuantity(), 0);
    const QDomElement second = first.nextSiblingElement(QStringLiteral("orderposition"));
    EXPECT_EQ(second.attribute(QStringLiteral("pos")), QStringLiteral("1"));
}

TEST_F(Optimizer, PropertiesSkipEmptyPairs)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("orderposition"));
    document.appendChild(element);
    KXTestOptimizeJob job({});
    // The pair b has a key but no value and is left out. The second call extends the element made
    // by the first, so c becomes the second property of a single properties element.
    job.addProperties2XTCI(element, {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QString()}});
    job.addProperties2XTCI(element, {{QStringLiteral("c"), QStringLiteral("3")}});
    const QDomNodeList properties = element.elementsByTagName(QStringLiteral("property"));
    ASSERT_EQ(element.elementsByTagName(QStringLiteral("properties")).size(), 1);
    ASSERT_EQ(properties.size(), 2);
    EXPECT_EQ(properties.at(1).toElement().attribute(QStringLiteral("name")), QStringLiteral("c"));
}

namespace {
// An item whose job is a composite, as a project's is.
class CompositeItem : public KXTestOrderableItem
{
public:
    KXOptimizeJobPtr createOptimizeJob(const KXAPMStatus& status) override
    {
        auto composite = QSharedPointer<KXOptimizeJobCompositum>::create(status, nullptr);
        // One job of its own, so that anything the runner appends can be told apart by the count.
        composite->addSubJob(KXOptimizeJobPtr(new KXTestOptimizeJob({})));
        myJob = composite;
        return myJob;
    }
    KXOptimizeJobPtr optimizeJob() const override { return myJob; }

private:
    KXOptimizeJobPtr myJob;
};
}

TEST_F(Optimizer, WithUsageDataAProjectEndsWithTheLogAndPrintsNever)
{
    KXGeneralSettings::instance()->setSendTrackingDataToBrix(true);
    // Asserted first, because without usage data no log would be expected and the checks below
    // would mean nothing.
    ASSERT_TRUE(runner.sendUsagDataWithOrder());
    auto project = std::make_unique<CompositeItem>();
    fixture.add(project.get(), 1001);
    fixture.addPrint(photo(Qt::red), 5001);
    runner.collectOptimizeJobs(KXShippingGroupIdList{1, 2});
    ASSERT_EQ(runner.jobs().size(), 2);
    auto* composite = qobject_cast<KXOptimizeJobCompositum*>(runner.jobs().first().data());
    ASSERT_TRUE(composite);
    // The item's own job plus the log file job, which must come last.
    ASSERT_EQ(composite->subJobs().size(), 2);
    EXPECT_TRUE(qobject_cast<KXOptimizeJobLogFile*>(composite->subJobs().last().data()));
    // qobject_cast gives null for any other type, so the prints' job, last in the list, is no
    // composite that a log could be appended to.
    EXPECT_FALSE(qobject_cast<KXOptimizeJobCompositum*>(runner.jobs().last().data()));
    KXOrderGroup::deleteInstance();
}
