#pragma once

#include <QMetaType>
#include <QString>

// An error answer of the maker's servers. The coupon errors (64 to 68, 71,
// 73, 74) name the coupon code they refer to. The severity tells the caller
// what to do: 0 may be retried, 1 must never be retried, 9 sends the order
// wizard back to the payment screen. Code 10 is a duplicate order, 20 no
// connection, 5013 an answer that could not be used. A notice carries a
// code without being a failure: code 7 (the double opt-in is still open)
// on a login, a registration or an account update.
class KXNetworkingError
{
public:
    explicit KXNetworkingError(int code = 0, const QString& message = QString(), const QString& couponCode = QString(),
                               int severity = 0)
        : myCode(code), myMessage(message), myCouponCode(couponCode), mySeverity(severity) {}

    static KXNetworkingError notice(int code, const QString& message = QString())
    {
        KXNetworkingError error(code, message);
        error.myNotice = true;
        return error;
    }

    bool errorOccurred() const { return myCode != 0 && !myNotice; }
    bool isNotice() const { return myNotice; }
    int errorCode() const { return myCode; }
    int severity() const { return mySeverity; }
    QString errorMessage() const;
    bool isCouponError() const;
    QString defectiveCouponCode() const { return myCouponCode; }
    // Turns this object into the given error, replacing what it held.
    void raise(int code, const QString& message, const QString& couponCode, int severity)
    {
        *this = KXNetworkingError(code, message, couponCode, severity);
    }

private:
    int myCode;
    QString myMessage;
    QString myCouponCode;
    int mySeverity;
    bool myNotice = false;
};
Q_DECLARE_METATYPE(KXNetworkingError)
