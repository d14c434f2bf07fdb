#pragma once

#include "KXArticle.h"
#include "KXArticleId.h"
#include "KXOptimizeJob.h"

#include <QFileInfo>
#include <QHash>
#include <QList>

class KXOCRBill;
class KXOrderItem;

// The production job of all photo prints of one article in an order. Per
// position it lists the article's order.txt lines, the photo-print lines
// and an empty line, and declares one order position per print. Until the
// photo files are prepared (setPreparedFile) a print's FILE line stays empty.
class KXOptimizeJobFotos : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobFotos(const KXAPMStatus& status, const KXArticleId& articleId);

    KXArticleId articleId() const { return myArticleId; }
    KXArticle article() const { return KXArticle::createFromArticleId(myArticleId.value); }
    void addFotoItem(KXOrderItem* position) { myPositions << position; }
    QList<KXOrderItem*> positions() const { return myPositions; }

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    // One order position per print of the bill's shipping group, numbered
    // on from the counter.
    void buildXTCI(QDomElement& element, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    void buildXTCI(QDomElement& element, int* counter, const KXOCRBill& bill) const;
    int calculatePreparationCosts() const override { return myPositions.size(); }
    int expectedEmitCountWorkingOnImage() const override { return myPositions.size(); }
    void setPreparedFile(KXOrderItem* position, const QFileInfo& file) { myPreparedFiles.insert(position, file); }
    QFileInfo preparedFile(KXOrderItem* position) const { return myPreparedFiles.value(position); }

private:
    void declarePositions(QDomElement& element, int* counter, const QList<KXOrderItem*>& positions) const;

    KXArticleId myArticleId;
    QList<KXOrderItem*> myPositions;
    QHash<KXOrderItem*, QFileInfo> myPreparedFiles;
};
