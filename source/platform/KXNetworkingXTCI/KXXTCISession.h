#pragma once

#include "KXSingleton.h"

#include <QMutex>
#include <QString>

// The session of the order server that the account requests run in. A
// login or a registration opens it, the end-of-session request closes it.
// A session opened only to register a new account is not logged in. The
// session id is never logged.
class KXXTCISession : public KXSingleton<KXXTCISession>
{
    friend class KXSingleton<KXXTCISession>;

public:
    QString sessionID() const;
    bool isLoggedIn() const;
    bool isOpen() const { return !sessionID().isEmpty(); }
    void open(const QString& id, bool loggedIn);
    void close();

private:
    KXXTCISession() = default;
    mutable QMutex myMutex;
    QString myId;
    bool myLoggedIn = false;
};
