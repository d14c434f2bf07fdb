#pragma once

#include <QDateTime>
#include <QList>

// A prepaid photo pack the customer bought: the article it pays for, the
// photos still left and the last day it can be redeemed.
class KXFotopack
{
public:
    KXFotopack() = default;
    KXFotopack(int articleId, int residualAmount, const QDateTime& validUntil)
        : myArticleId(articleId), myResidualAmount(residualAmount), myValidUntil(validUntil)
    {
    }

    int articleId() const { return myArticleId; }
    int residualAmount() const { return myResidualAmount; }
    QDateTime validUntil() const { return myValidUntil; }

private:
    int myArticleId = 0;
    int myResidualAmount = 0;
    QDateTime myValidUntil;
};

using KXFotopacks = QList<KXFotopack>;
