#pragma once

#include <QString>

// The id a service outside the program gives an object (a cloud project);
// a default one names nothing.
class KXExternalId
{
public:
    KXExternalId() = default;
    explicit KXExternalId(const QString& id) : myId(id) {}
    bool isValid() const { return !myId.isEmpty(); }
    QString toString() const { return myId; }

private:
    QString myId;
};
