#pragma once

#include "KXArticle.h"
#include "KXArticleId.h"
#include "KXOptimizeJob.h"

#include <QList>

#include <memory>
#include <vector>

class KXOCRBill;
class KXOptimizeJobFoto;
class KXOrderItem;

// All photo prints of one article in an order: one photo job per print
// position, prepared one after the other (the first that fails ends the
// group). On a server bill the article is one order position whose parts
// are its prints.
class KXOptimizeJobFotos : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobFotos(const KXAPMStatus& status, const KXArticleId& articleId);
    ~KXOptimizeJobFotos() override;

    KXArticleId articleId() const { return myArticleId; }
    KXArticle article() const { return KXArticle::createFromArticleId(myArticleId.value); }
    void addFotoItem(KXOrderItem* position);
    QList<KXOptimizeJobFoto*> fotoJobs() const;
    QList<KXOrderItem*> positions() const;

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    // Photo prints are declared per bill (below), not per project part.
    void buildXTCI(QDomElement&, int*, const KXOCRBillPosition&) const override {}
    // The article's order position on the bill, numbered from the counter.
    void buildXTCI(QDomElement& parent, int* orderPositionCounter, const KXOCRBill& bill) const;
    QDomElement createOrderPositionElement(QDomElement& parent, int* orderPositionCounter,
                                           const KXOCRBillPosition& billPosition) const;
    int expectedEmitCountWorkingOnImage() const override { return int(myFotoJobs.size()); }
    int calculatePreparationCosts() const override;

private:
    KXArticleId myArticleId;
    std::vector<std::unique_ptr<KXOptimizeJobFoto>> myFotoJobs;
};
