#pragma once

#include <QMetaType>
#include <QString>

// An error answer of the maker's servers. Codes 71, 73 and 74 are the
// coupon errors (minimum quantity, minimum order value, wrong product).
class KXNetworkingError
{
public:
    explicit KXNetworkingError(int code = 0, const QString& message = QString(), const QString& couponCode = QString())
        : myCode(code), myMessage(message), myCouponCode(couponCode) {}

    bool errorOccurred() const { return myCode != 0; }
    int errorCode() const { return myCode; }
    QString errorMessage() const;
    bool isCouponError() const;
    QString defectiveCouponCode() const { return myCouponCode; }

private:
    int myCode;
    QString myMessage;
    QString myCouponCode;
};
Q_DECLARE_METATYPE(KXNetworkingError)
