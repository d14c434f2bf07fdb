/*
 * Keeps the session id and the login flag together under one mutex, so no reader sees the one
 * changed by open or close without the other.
 */
#include "KXXTCISession.h"

#include <QMutexLocker>

QString KXXTCISession::sessionID() const
{
    QMutexLocker locker(&myMutex);
    return myId;
}

bool KXXTCISession::isLoggedIn() const
{
    QMutexLocker locker(&myMutex);
    return myLoggedIn && !myId.isEmpty();
}

void KXXTCISession::open(const QString& id, bool loggedIn)
{
    QMutexLocker locker(&myMutex);
    myId = id;
    myLoggedIn = loggedIn;
}

void KXXTCISession::close()
{
    QMutexLocker locker(&myMutex);
    myId.clear();
    myLoggedIn = false;
}
