#pragma once

#include "KXOCRBillPositionPart.h"

#include <QList>

// The parts of a calculated bill position.
class KXOCRBillPositionPartList : public QList<KXOCRBillPositionPart>
{
public:
    using QList<KXOCRBillPositionPart>::QList;
    KXOCRBillPositionPartList(const QList<KXOCRBillPositionPart>& other) : QList<KXOCRBillPositionPart>(other) {}

    // One part per article, in the order the articles first appear: the
    // quantities added up, the unit price of the first part kept.
    KXOCRBillPositionPartList unified() const;
    // The (first) part of the article; an invalid part when there is none.
    KXOCRBillPositionPart byArticleId(int articleId) const;
};
