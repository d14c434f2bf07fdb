#pragma once

#include "KXDisclosureType.h"
#include "KXSingleton.h"

#include <QSet>
#include <QString>

// The open or closed state of every collapsible section, remembered by the
// section's name for the running program. Sections start open.
class KXDisclosureGroupSettings : public KXSingleton<KXDisclosureGroupSettings>
{
    friend class KXSingleton<KXDisclosureGroupSettings>;

public:
    bool isGroupDisclosed(const KXDisclosureType& type) const { return !myClosed.contains(type.encode()); }
    void setGroupDisclosed(const KXDisclosureType& type, bool disclosed);

private:
    KXDisclosureGroupSettings() = default;
    QSet<QString> myClosed;
};
