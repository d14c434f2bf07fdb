/*
 * Builds the transport errors whose text carries a value and picks the text to show. The factories
 * fill the placeholders of the map's templates and store the finished text in the error, so
 * errorMessage() later returns it unchanged. An error made without a text gets the map's by its
 * code.
 */
#include "KXNetworkingError.h"

#include "KXNetworkingErrorMessageMap.h"

#include <QCoreApplication>

KXNetworkingError KXNetworkingError::serverFault(int httpStatus)
{
    return KXNetworkingError(SERVER_FAULT, KXNetworkingErrorMessageMap::message(SERVER_FAULT).arg(httpStatus));
}

KXNetworkingError KXNetworkingError::noAnswerFor(int seconds)
{
    return KXNetworkingError(NO_ANSWER_FOR, KXNetworkingErrorMessageMap::message(NO_ANSWER_FOR).arg(seconds));
}

KXNetworkingError KXNetworkingError::tooSlow(int seconds, qint64 bytes)
{
    // The order counts: the first arg() fills %1, the second %2, so tooSlow(30, 512) reads "in 30
    // Sekunden wurden nur 512 Bytes".
    return KXNetworkingError(SERVER_TOO_SLOW,
                             KXNetworkingErrorMessageMap::message(SERVER_TOO_SLOW).arg(seconds).arg(bytes));
}

KXNetworkingError KXNetworkingError::redirected(int httpStatus)
{
    return KXNetworkingError(ANSWER_UNREADABLE, KXNetworkingErrorMessageMap::redirectMessage().arg(httpStatus));
}

KXNetworkingError KXNetworkingError::insecureAddress(const QString& address)
{
    // Severity 1 forbids a retry; the empty coupon code only holds the place before it.
    return KXNetworkingError(INSECURE_ADDRESS, KXNetworkingErrorMessageMap::message(INSECURE_ADDRESS).arg(address),
                             QString(), 1);
}

KXNetworkingError KXNetworkingError::loginWithheld(const QString& address)
{
    // Shares code 25 but not its text, which says that the request was not sent; here only the
    // login was held back.
    return KXNetworkingError(INSECURE_ADDRESS,
                             QCoreApplication::translate("KXNetworkingError",
                                                         "%1 verlangt eine Anmeldung, ist aber nicht verschlüsselt "
                                                         "(kein https). Anmeldedaten werden nur verschlüsselt gesendet; "
                                                         "die Anmeldung wurde nicht gesendet. Bitte prüfen Sie die "
                                                         "Serveradresse und die Proxy-Einstellungen.")
                                 .arg(address),
                             QString(), 1);
}

QString KXNetworkingError::errorMessage() const
{
    // Falling back to the map leaves placeholders unfilled: a bare code 22 would show "HTTP %1".
    return myMessage.isEmpty() ? KXNetworkingErrorMessageMap::message(myCode) : myMessage;
}

bool KXNetworkingError::isCouponError() const
{
    switch (myCode) {
    case 64: case 65: case 66: case 67: case 68: case 71: case 73: case 74:
        return true;
    default:
        return false;
    }
}
