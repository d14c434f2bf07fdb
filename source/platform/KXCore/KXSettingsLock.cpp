/*
 * Holds one recursive mutex per scope: KXSettings::reopenStore() locks, then flushSettings() locks
 * again.
 */
#include "KXSettingsLock.h"

KXSettingsLock::KXSettingsLock() { mutex().lock(); }
KXSettingsLock::~KXSettingsLock() { mutex().unlock(); }

QRecursiveMutex& KXSettingsLock::mutex()
{
    static QRecursiveMutex theMutex;
    return theMutex;
}
