#include "KXOrderCalculationResult.h"

KXOCRBill KXOrderCalculationResult::bill(const KXShippingGroupId& group) const
{
    for (const KXOCRBill& candidate : myBills) {
        if (candidate.shippingGroupId() == group)
            return candidate;
    }
    return KXOCRBill();
}

KXMoney KXOrderCalculationResult::totalBillSum() const
{
    KXMoney sum(0);
    for (const KXOCRBill& candidate : myBills)
        sum = sum + candidate.total();
    return sum;
}

KXExpressTypeList KXOrderCalculationResult::possibleExpressTypes() const
{
    KXExpressTypeList all;
    for (const KXExpressTypeList& types : myExpressTypes) {
        for (const KXExpressType& type : types) {
            if (!all.containsValue(type.value()))
                all << type;
        }
    }
    return all;
}

void KXOrderCalculationResult::setShippingDate(const KXExpressKey& key, const QDate& date)
{
    myShippingDates.insert(qMakePair(key.shippingGroupId().value(), key.expressType().value()), date);
}

QDate KXOrderCalculationResult::shippingDate(const KXExpressKey& key) const
{
    return myShippingDates.value(qMakePair(key.shippingGroupId().value(), key.expressType().value()));
}
