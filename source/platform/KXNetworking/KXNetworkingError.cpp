#include "KXNetworkingError.h"

#include "KXNetworkingErrorMessageMap.h"

QString KXNetworkingError::errorMessage() const
{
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
