/*
 * Turns the way a request ended into the error object that is reported for it. The outcome picks
 * the fault, and for a complete answer the HTTP status decides further. Outcomes that come with
 * figures or an address pass them on from the answer's own fields, so these have to be filled in
 * before the call.
 */
#include "KXNetworkAnswer.h"

#include <QCoreApplication>

KXNetworkingError KXNetworkAnswer::transportError() const
{
    switch (outcome) {
    case Outcome::Complete:
        // Only 200 is a success: a 204 fails all four tests here and ends as a server fault with
        // 204.
        if (httpStatus == 200)
            return KXNetworkingError();
        if (isRedirect())
            return KXNetworkingError::redirected(httpStatus);
        if (httpStatus == 401)
            return KXNetworkingError(KXNetworkingError::SERVER_LOGIN_REFUSED);
        if (httpStatus == 407)
            return KXNetworkingError(KXNetworkingError::PROXY_LOGIN_REFUSED);
        return KXNetworkingError::serverFault(httpStatus);
    case Outcome::Broken:
        return KXNetworkingError(KXNetworkingError::ANSWER_UNREADABLE);
    case Outcome::TooLarge:
        return KXNetworkingError(KXNetworkingError::ANSWER_TOO_LARGE);
    case Outcome::Silent:
        return KXNetworkingError::noAnswerFor(silenceSeconds);
    case Outcome::Trickle:
        return KXNetworkingError::tooSlow(trickleSeconds, trickleBytes);
    case Outcome::Refused:
        return loginWithheld ? KXNetworkingError::loginWithheld(refusedAddress)
                             : KXNetworkingError::insecureAddress(refusedAddress);
    case Outcome::Untrusted:
        return KXNetworkingError(KXNetworkingError::CERTIFICATE_REFUSED);
    case Outcome::ProxyFault:
        return KXNetworkingError(KXNetworkingError::PROXY_NOT_REACHABLE);
    case Outcome::Cancelled:
        // The user's "Abbrechen" (or the program's cancel) ended it, not the server.
        return KXNetworkingError(KXNetworkingError::SERVER_NOT_REACHABLE,
                                 QCoreApplication::translate("KXNetworkAnswer", "Die Anfrage wurde abgebrochen."));
    // Both share the general error below; without a default branch the compiler can warn about an
    // outcome added later.
    case Outcome::NotReachable:
    case Outcome::FileError:
        break;
    }
    return KXNetworkingError(KXNetworkingError::SERVER_NOT_REACHABLE);
}
