#pragma once

#include "KXOptimizeJob.h"

#include <QList>

#include <memory>

class KXModel;
class KXOptimizeJobFotoContainer;

// Saves the ordered project once more as "data.vbk" into the preparation
// folder, naming for each photo area the image and mask its photo job
// prepared, so that production finds the project with its production
// images. Declared as a "metafile" part once written; a copy that could
// not be saved fails the job and is not declared (a part would name a
// file production cannot find). A disc order lists no line for it. It
// runs after the other jobs of its project: the files it names must be
// written first.
class KXOptimizeJobVbkFile : public KXOptimizeJob
{
    Q_OBJECT

public:
    // The photo jobs are sub-jobs of the same project job, which outlives this one.
    KXOptimizeJobVbkFile(const KXAPMStatus& status, KXModel* model, QList<KXOptimizeJobFotoContainer*>& fotoJobs);

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    bool istFirstPhase() const override { return false; }
    QStringList toOrderTxt(int*, int*, int*) const override { return {}; }
    void buildXTCI(QDomElement& element, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int calculatePreparationCosts() const override { return 3000; }

    // The project's file, fixed at the first call.
    QFileInfo fileInPreparationDir() const;
    // The "metafile" part, only for a copy that was written: a part for a
    // copy that could not be saved would name a file production cannot find.
    void buildXTCICommon(QDomElement& element, int* orderPartId) const;

private:
    KXModel* myModel;
    QList<KXOptimizeJobFotoContainer*> myFotoJobs;
    mutable std::unique_ptr<QFileInfo> myFile;
};
