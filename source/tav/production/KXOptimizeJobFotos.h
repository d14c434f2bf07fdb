#pragma once

#include "KXAPMStatus.h"
#include "KXArticle.h"
#include "KXOptimizeJob.h"

#include <QList>

class KXOrderItem;

// The production job of all photo prints of one article in an order. Per
// position it lists the article's order.txt lines and an empty line, and
// declares one order position per print; the prepared photo files and
// their part lines come with the production framework.
class KXOptimizeJobFotos : public KXOptimizeJob
{
public:
    KXOptimizeJobFotos(const KXAPMStatus& status, const KXArticle& article, const QList<KXOrderItem*>& positions);

    KXArticle article() const { return myArticle; }
    QList<KXOrderItem*> positions() const { return myPositions; }
    QStringList toOrderTxt(int* partCounter, int* imageCounter, int* textCounter) const override;
    int preparationCosts() const override { return myPositions.size(); }
    int expectedEmitCountWorkingOnImage() const override { return myPositions.size(); }
    bool isFotoJob() const override { return true; }
    void buildImageStuffXTCI(QDomElement& element, int* counter) const override;

private:
    KXAPMStatus myStatus;
    KXArticle myArticle;
    QList<KXOrderItem*> myPositions;
};
