#pragma once

#include "KXAPMStatus.h"
#include "KXArticleId.h"
#include "KXOptimizeJobList.h"
#include "KXShippingGroupId.h"

#include <QDomElement>
#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>

class KXErrorHistory;
class KXOCRBill;
class KXOptimizeJobFotos;
class KXOrderItem;

// Runs the production of one order in the order worker thread: collects
// the top jobs of the cart positions of the shipping groups being ordered
// (all prints of one article share one photo-print job), prepares them one
// after the other, and relays their progress, working images and GUI-thread
// requests. A cancel takes effect between two top jobs.
class KXOptimizer : public QObject
{
    Q_OBJECT

public:
    explicit KXOptimizer(const KXAPMStatus& status);

    void collectOptimizeJobs(const KXShippingGroupIdList& groups);
    void collectOptimizeJobs(const KXOCRBill& bill);
    void collectOptimizeJobs(const QList<KXOCRBill>& bills);
    void collectOptimizeJobs(const KXShippingGroupId& group);
    void addJob(const KXOptimizeJobPtr& job);
    KXOptimizeJobList jobs() const { return myJobs; }

    int preparationCosts() const;
    virtual int expectedEmitCountWorkingOnImage() const;
    // Prepares all jobs; false when one failed. A cancel is no failure:
    // the caller tests its own cancel state.
    bool run(KXErrorHistory* history);
    bool optimize(KXErrorHistory* history);
    void markAllJobsUndone();
    // The order.txt lines of the photo-print jobs, in job order.
    QStringList imageStuff();
    // The photo-print parts of the bill's group, numbered from 0; the
    // counter's final value.
    int buildImageStuffXTCI(QDomElement& element, const KXOCRBill& bill) const;
    bool sendUsagDataWithOrder() const;
    KXOptimizeJobFotos* jobForArticleId(const KXArticleId& articleId);
    KXOptimizeJobFotos* recordFotoJob(KXOrderItem* item);
    KXAPMStatus status() const { return myStatus; }

public slots:
    virtual void cancel();

signals:
    void increaseProgress(int theFinishedSteps);
    void workingOnImage(const QImage& image);
    void pleasePrepareInMainThread(KXOptimizeJob* theJob, KXErrorHistory* theHistory);

private:
    KXOptimizeJobList myJobs;
    bool myCancelled = false;
    KXAPMStatus myStatus;
};
