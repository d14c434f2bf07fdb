#pragma once

#include "KXOptimizeJobItemPrintFun.h"
#include "KXOptimizeJobList.h"

// A production job that holds others (the jobs of a project and of its
// pages). After its own part it prepares its sub-jobs one after the other
// in two phases, each in a shuffled order: the project file, which names
// the images the others write, comes last. It relays their signals, adds
// up their costs and passes cancel and "undone" down to them.
class KXOptimizeJobCompositum : public KXOptimizeJobItemPrintFun
{
    Q_OBJECT

public:
    KXOptimizeJobCompositum(const KXAPMStatus& status, KXItemPrintFun* item);

    void addSubJob(const KXOptimizeJobPtr& job);
    KXOptimizeJobList subJobs() const { return mySubJobs; }

    bool prepare(KXErrorHistory* history) override;
    bool prepareSequentially(KXErrorHistory* history, const KXOptimizeJobList& jobs);
    void setCancelled(bool cancelled) override;
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& element, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    void buildXTCIForOrderCalculation(QDomElement& element, int* orderPartId) const override;
    void setPreparationFinished(bool finished) override;
    bool preparationFinished() const override;
    // 1 for its own part, with the sub-jobs' full costs when asked; not kept.
    int preparationCosts(bool withSubJobs) const override;
    int expectedEmitCountWorkingOnImage() const override { return myAnnouncedImages; }

private:
    KXOptimizeJobList mySubJobs;
    int myAnnouncedImages = 0;
};
