#pragma once

#include "KXOrderId.h"

#include <QString>

// Where an ordered product stands in its order: the order session, the
// order id of its shipping group and its position in the cart.
class KXOrderProjectInfo
{
public:
    KXOrderProjectInfo() = default;
    KXOrderProjectInfo(const QString& sessionId, const KXOrderId& orderId, int position)
        : mySessionId(sessionId), myOrderId(orderId), myPosition(position)
    {
    }

    QString sessionId() const { return mySessionId; }
    KXOrderId orderId() const { return myOrderId; }
    int position() const { return myPosition; }

private:
    QString mySessionId;
    KXOrderId myOrderId;
    int myPosition = -1;
};
