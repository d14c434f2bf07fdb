#pragma once

#include "KXMoney.h"
#include "KXOCRBillPosition.h"
#include "KXShippingGroupId.h"

#include <QList>

// A bill of one shipping group as the order server calculated it.
class KXOCRBill
{
public:
    KXOCRBill() = default;
    explicit KXOCRBill(const KXShippingGroupId& group) : myGroup(group), myValid(true) {}

    bool isValid() const { return myValid; }
    KXShippingGroupId shippingGroupId() const { return myGroup; }
    void addPosition(const KXOCRBillPosition& position) { myPositions << position; }
    QList<KXOCRBillPosition> positions() const { return myPositions; }
    // The first position pricing that statistic that still has a free
    // quantity, else the first pricing it; an invalid position when none.
    KXOCRBillPosition positionByStatistic(const KXOrderStatistic& statistic) const;
    KXMoney total() const { return myTotal; }
    void setTotal(const KXMoney& total) { myTotal = total; }

private:
    KXShippingGroupId myGroup;
    bool myValid = false;
    QList<KXOCRBillPosition> myPositions;
    KXMoney myTotal;
};
