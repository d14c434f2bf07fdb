#pragma once

#include "KXOptimizeJob.h"

#include <memory>

// Sends the program's log with an online order, where usage data may go
// with it: a copy "vbk.kxl" in the preparation folder, declared as a
// "metafile" part. The runner makes it the last job of every project.
class KXOptimizeJobLogFile : public KXOptimizeJob
{
    Q_OBJECT

public:
    explicit KXOptimizeJobLogFile(const KXAPMStatus& status);

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    QStringList toOrderTxt(int*, int*, int*) const override { return {}; }
    void buildXTCI(QDomElement& element, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int calculatePreparationCosts() const override { return 20; }

    // The copy's file, fixed at the first call.
    QFileInfo fileInPreparationDir() const;
    void buildXTCICommon(QDomElement& element, int* orderPartId) const;

private:
    mutable std::unique_ptr<QFileInfo> myFile;
};
