#pragma once

#include "KXAPMStatus.h"
#include "KXExpressType.h"
#include "KXMoney.h"
#include "KXOCRBill.h"

#include <QDate>
#include <QHash>
#include <QList>

// The order server's price calculation of the whole cart: one bill per
// shipping group, the possible express types per group and their
// shipping dates. Empty (invalid) until an answer was stored.
class KXOrderCalculationResult
{
public:
    KXOrderCalculationResult() = default;
    explicit KXOrderCalculationResult(const KXAPMStatus& status) : myStatus(status), myValid(true) {}

    bool isValid() const { return myValid; }
    void clear() { *this = KXOrderCalculationResult(); }
    KXAPMStatus apmStatus() const { return myStatus; }
    void addBill(const KXOCRBill& bill) { myBills << bill; }
    QList<KXOCRBill> bills() const { return myBills; }
    int numOfBills() const { return myBills.size(); }
    KXOCRBill bill(const KXShippingGroupId& group) const;
    KXMoney totalBillSum() const;
    void setPossibleExpressTypes(const KXShippingGroupId& group, const KXExpressTypeList& types) { myExpressTypes.insert(group, types); }
    KXExpressTypeList possibleExpressTypes() const;
    KXExpressTypeList possibleExpressTypes(const KXShippingGroupId& group) const { return myExpressTypes.value(group); }
    void setShippingDate(const KXExpressKey& key, const QDate& date);
    QDate shippingDate(const KXExpressKey& key) const;

private:
    KXAPMStatus myStatus;
    bool myValid = false;
    QList<KXOCRBill> myBills;
    QHash<KXShippingGroupId, KXExpressTypeList> myExpressTypes;
    QHash<QPair<int, qint64>, QDate> myShippingDates;
};
