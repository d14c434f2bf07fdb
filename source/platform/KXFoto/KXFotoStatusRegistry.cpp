/*
 * Keeps three independent tables by photo path, for making status, user decision and prohibition,
 * under one mutex. Jobs set a status, and threads in waitForManifestation sleep on the condition
 * until it is no longer InProgress.
 */
#include "KXFotoStatusRegistry.h"

int KXFotoStatusRegistry::manifestationStatus(const KXFoto& foto) const
{
    QMutexLocker locker(&myMutex);
    return myStatus.value(foto.path(), Unknown);
}

void KXFotoStatusRegistry::setManifestationStatus(const KXFoto& foto, int status)
{
    QMutexLocker locker(&myMutex);
    myStatus.insert(foto.path(), status);
    // Waiters for different photos share this condition, so all are woken and each checks its own
    // status.
    myChanged.wakeAll();
}

bool KXFotoStatusRegistry::isManifestated(const KXFoto& foto) const
{
    // The status is fetched under the lock, but the file is looked up after its release, so a slow
    // disk does not hold up other threads.
    const int status = manifestationStatus(foto);
    return status == Manifested || (status == Unknown && foto.exists());
}

bool KXFotoStatusRegistry::isFotoUnhealthy(const KXFoto& foto) const
{
    const int status = manifestationStatus(foto);
    return status == Failed || (status != InProgress && !foto.exists());
}

int KXFotoStatusRegistry::waitForManifestation(const KXFoto& foto) const
{
    QMutexLocker locker(&myMutex);
    const QString key = foto.path();
    // wait() releases the mutex while sleeping, so setters can get in; the loop handles wake-ups
    // meant for other photos.
    while (myStatus.value(key, Unknown) == InProgress)
        myChanged.wait(&myMutex);
    return myStatus.value(key, Unknown);
}

void KXFotoStatusRegistry::invalidateStatus(const KXFoto& foto)
{
    // Also ends a wait on this photo, which then returns Unknown.
    setManifestationStatus(foto, Unknown);
}

KXDecision KXFotoStatusRegistry::preferUseABK(const KXFoto& foto) const
{
    QMutexLocker locker(&myMutex);
    // A stored decision wins over the prohibition, which only shapes the default.
    const auto decided = myDecisions.constFind(foto.path());
    if (decided != myDecisions.constEnd())
        return KXDecision(decided.value());
    return KXDecision::fromBool(!myAboProhibited.contains(foto.path()));
}

void KXFotoStatusRegistry::setPreferUseABK(const KXFoto& foto, const KXDecision& decision)
{
    QMutexLocker locker(&myMutex);
    myDecisions.insert(foto.path(), decision.value());
}

bool KXFotoStatusRegistry::isAboProhibited(const KXFoto& foto) const
{
    QMutexLocker locker(&myMutex);
    return myAboProhibited.contains(foto.path());
}

void KXFotoStatusRegistry::setAboProhibited(const KXFoto& foto, bool prohibited)
{
    QMutexLocker locker(&myMutex);
    if (prohibited)
        myAboProhibited.insert(foto.path());
    else
        myAboProhibited.remove(foto.path());
}

void KXFotoStatusRegistry::clear()
{
    QMutexLocker locker(&myMutex);
    myStatus.clear();
    myDecisions.clear();
    myAboProhibited.clear();
    // Waiters now find Unknown and return instead of sleeping on.
    myChanged.wakeAll();
}
