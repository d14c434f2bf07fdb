#pragma once

#include "KXSingleton.h"

#include <QObject>

// The user's account at the cloud photo store: whether someone is logged in.
// This build keeps the state only; it never reaches a server.
class KXPicVaultDatabase : public QObject, public KXSingleton<KXPicVaultDatabase>
{
    Q_OBJECT
    friend class KXSingleton<KXPicVaultDatabase>;

public:
    bool isLoggedIn() const { return myLoggedIn; }
    void setLoggedIn(bool loggedIn)
    {
        myLoggedIn = loggedIn;
        emit loginStatusChanged();
    }

signals:
    void loginStatusChanged();

private:
    KXPicVaultDatabase() = default;
    bool myLoggedIn = false;
};
