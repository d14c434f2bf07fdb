#include "KXNetworkAnswer.h"

KXNetworkingError KXNetworkAnswer::transportError() const
{
    switch (outcome) {
    case Outcome::Complete:
        if (httpStatus == 200)
            return KXNetworkingError();
        if (isRedirect())
            return KXNetworkingError(KXNetworkingError::ANSWER_UNREADABLE);
        return KXNetworkingError::serverFault(httpStatus);
    case Outcome::Broken:
        return KXNetworkingError(KXNetworkingError::ANSWER_UNREADABLE);
    case Outcome::TooLarge:
        return KXNetworkingError(KXNetworkingError::ANSWER_TOO_LARGE);
    case Outcome::Silent:
        return KXNetworkingError::noAnswerFor(silenceSeconds);
    case Outcome::Refused:
        return KXNetworkingError::insecureAddress(refusedAddress);
    case Outcome::NotReachable:
    case Outcome::Cancelled:
    case Outcome::FileError:
        break;
    }
    return KXNetworkingError(KXNetworkingError::SERVER_NOT_REACHABLE);
}
