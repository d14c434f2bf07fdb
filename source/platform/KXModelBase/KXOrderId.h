/*
 * Wraps an order id so that it cannot be mixed up with plain text; an empty id stands for none.
 */
#pragma once

#include <QString>

// The id the order server gave a transmitted order.
class KXOrderId
{
public:
    KXOrderId() = default;
    explicit KXOrderId(const QString& id) : myId(id) {}
    bool isEmpty() const { return myId.isEmpty(); }
    // Upper case is for display only: comparisons use the id as given and respect case.
    QString toString(bool pretty = false) const { return pretty ? myId.toUpper() : myId; }
    bool operator==(const KXOrderId& other) const { return myId == other.myId; }
    bool operator!=(const KXOrderId& other) const { return myId != other.myId; }

private:
    QString myId;
};
