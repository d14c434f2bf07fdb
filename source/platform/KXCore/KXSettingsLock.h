#pragma once

#include <QMutex>

// Scoped lock over the settings store.
class KXSettingsLock
{
public:
    KXSettingsLock();
    ~KXSettingsLock();
    KXSettingsLock(const KXSettingsLock&) = delete;
    KXSettingsLock& operator=(const KXSettingsLock&) = delete;
    static QRecursiveMutex& mutex();
};
