#pragma once

#include "KXMoney.h"

#include <QList>
#include <QString>

// A coupon that the order server applied to a bill, with the value it took
// off. A coupon the server rejected is marked defective and is not declared.
class KXOCRBillCoupon
{
public:
    KXOCRBillCoupon() = default;
    KXOCRBillCoupon(const QString& code, const KXMoney& value) : myCode(code), myValue(value) {}

    bool isValid() const { return !myCode.isEmpty(); }
    QString code() const { return myCode; }
    // The code in German quotes, as bills name the coupon.
    QString codeInQuotes() const { return QStringLiteral("„%1“").arg(myCode); }
    KXMoney value() const { return myValue; }
    bool isDefective() const { return myDefective; }
    void setDefective(bool defective) { myDefective = defective; }
    // Entered by the customer; the server's own campaigns are not.
    bool isUserCoupon() const { return myUserCoupon; }
    void setUserCoupon(bool user) { myUserCoupon = user; }

private:
    QString myCode;
    KXMoney myValue;
    bool myDefective = false;
    bool myUserCoupon = true;
};

class KXOCRBillCouponList : public QList<KXOCRBillCoupon>
{
public:
    using QList<KXOCRBillCoupon>::QList;
    KXOCRBillCouponList(const QList<KXOCRBillCoupon>& other) : QList<KXOCRBillCoupon>(other) {}
    // The coupons that are not defective.
    KXOCRBillCouponList filterDefective() const
    {
        KXOCRBillCouponList kept;
        for (const KXOCRBillCoupon& coupon : *this) {
            if (!coupon.isDefective())
                kept << coupon;
        }
        return kept;
    }
    // The coupons the customer entered.
    KXOCRBillCouponList filterUserCoupons() const
    {
        KXOCRBillCouponList kept;
        for (const KXOCRBillCoupon& coupon : *this) {
            if (coupon.isUserCoupon())
                kept << coupon;
        }
        return kept;
    }
};
