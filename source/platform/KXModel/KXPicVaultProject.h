#pragma once

#include "KXExternalId.h"

#include <QString>

// The cloud project a saved project file belongs to; an invalid one for a
// project that lives on this computer only. Project saving takes it here,
// below the cloud library, as a plain value.
class KXPicVaultProject
{
public:
    KXPicVaultProject() = default;
    KXPicVaultProject(const KXExternalId& id, const QString& name) : myId(id), myName(name) {}
    bool isValid() const { return myId.isValid(); }
    KXExternalId id() const { return myId; }
    QString name() const { return myName; }

private:
    KXExternalId myId;
    QString myName;
};
