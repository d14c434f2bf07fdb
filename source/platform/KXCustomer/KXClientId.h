#pragma once

#include <QString>

// The client (program line) a key account's installation belongs to, as the
// order server and order descriptions name it.
class KXClientId
{
public:
    explicit KXClientId(const QString& id = QString()) : myId(id) {}
    QString toString() const { return myId; }
    bool operator==(const KXClientId& other) const { return myId == other.myId; }

private:
    QString myId;
};
