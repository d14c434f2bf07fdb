#pragma once

#include <QMetaType>
#include <QString>

// An error answer of the maker's servers. The coupon errors (64 to 68, 71,
// 73, 74) name the coupon code they refer to. The severity tells the caller
// what to do: 0 may be retried, 1 must never be retried, 9 sends the order
// wizard back to the payment screen. Code 10 is a duplicate order, 5013 an
// answer that could not be used. Codes 20 to 24 are faults of the transport
// itself, each with severity 0 (see TransportCode), 25 a refusal to send
// a secret unencrypted, with severity 1 (a retry cannot help); 26 to 29
// logins, certificates and proxies, with severity 0 (a retry asks again);
// 30 a server that sends its answer only in a trickle, severity 0. A notice
// carries a code without being a failure: code 7 (the double opt-in is
// still open) on a login, a registration or an account update.
class KXNetworkingError
{
public:
    enum TransportCode {
        // No connection, refused, or reset before any answer (a cancelled
        // request gives it too).
        SERVER_NOT_REACHABLE = 20,
        // Malformed XML, a DOCTYPE or entity declarations, a wrong content
        // type, a redirect, an answer that broke off.
        ANSWER_UNREADABLE = 21,
        // Any HTTP status but 200; the message names it.
        SERVER_FAULT = 22,
        // More than the request's cap; aborted while reading.
        ANSWER_TOO_LARGE = 23,
        // No progress for the request's silence time-out; the message names it.
        NO_ANSWER_FOR = 24,
        // A password, token or session id that would have gone to an
        // address without https (and not loopback): refused before sending;
        // the message names the address.
        INSECURE_ADDRESS = 25,
        // Status 401 or 407 to the end: the login asked for was not given,
        // or not taken.
        SERVER_LOGIN_REFUSED = 26,
        PROXY_LOGIN_REFUSED = 27,
        // The server's certificate was not trusted and not accepted.
        CERTIFICATE_REFUSED = 28,
        // The proxy refused, closed, could not be found or did not answer.
        PROXY_NOT_REACHABLE = 29,
        // The answer came in a trickle; the message names the time and bytes.
        SERVER_TOO_SLOW = 30,
    };

    explicit KXNetworkingError(int code = 0, const QString& message = QString(), const QString& couponCode = QString(),
                               int severity = 0)
        : myCode(code), myMessage(message), myCouponCode(couponCode), mySeverity(severity) {}

    static KXNetworkingError notice(int code, const QString& message = QString())
    {
        KXNetworkingError error(code, message);
        error.myNotice = true;
        return error;
    }

    // Codes 22 and 24 with their number in the message.
    static KXNetworkingError serverFault(int httpStatus);
    static KXNetworkingError noAnswerFor(int seconds);
    static KXNetworkingError tooSlow(int seconds, qint64 bytes);
    // Code 21 for an answer that sends the request elsewhere.
    static KXNetworkingError redirected(int httpStatus);
    static KXNetworkingError insecureAddress(const QString& address);
    // Code 25 for a login asked for by a server or proxy at an address without https.
    static KXNetworkingError loginWithheld(const QString& address);
    // Whether the proxy stands in the way (codes 27 and 29).
    bool isProxyProblem() const { return myCode == PROXY_LOGIN_REFUSED || myCode == PROXY_NOT_REACHABLE; }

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
