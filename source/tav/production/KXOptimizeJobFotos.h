#pragma once

#include "KXAPMStatus.h"
#include "KXArticle.h"
#include "KXOptimizeJob.h"

#include <QFileInfo>
#include <QHash>
#include <QList>

class KXOrderItem;

// The production job of all photo prints of one article in an order. Per
// position it lists the article's order.txt lines, the photo-print lines
// and an empty line, and declares one order position per print. The
// preparation of the photo files comes with the production framework; it
// records each position's file here (setPreparedFile), and until a file is
// recorded the print's FILE line stays empty.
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
    void setPreparedFile(KXOrderItem* position, const QFileInfo& file) { myPreparedFiles.insert(position, file); }
    QFileInfo preparedFile(KXOrderItem* position) const { return myPreparedFiles.value(position); }

private:
    KXAPMStatus myStatus;
    KXArticle myArticle;
    QList<KXOrderItem*> myPositions;
    QHash<KXOrderItem*, QFileInfo> myPreparedFiles;
};
