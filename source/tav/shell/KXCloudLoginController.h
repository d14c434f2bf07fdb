#pragma once

#include "KXSingleton.h"

#include <QObject>

#include <functional>

// The cloud photo store's login: the login action logs out a logged-in
// user, else logs in; what needs a logged-in user (storing or opening a
// project in the store) logs in first and goes on once that succeeded.
// A login tries the saved one first; without one (or when the store no
// longer takes it) the login dialog asks, which also registers. What
// follows a login asked for goes on once the keychain answered whether the
// login is kept.
class KXCloudLoginController : public QObject, public KXSingleton<KXCloudLoginController>
{
    Q_OBJECT
    friend class KXSingleton<KXCloudLoginController>;

public:
    // Runs then once a user is logged in (at once when one is); nothing
    // when the user cancels the login. reason says why the login is asked
    // for (shown in the dialog).
    void loginThen(const QString& reason, const std::function<void()>& then);

public slots:
    void toggleLogin();

private:
    KXCloudLoginController() = default;
    bool askForLogin(const QString& reason);
    // Runs then once the keychain answered whether the new login is kept.
    void afterTheLoginIsKept(const std::function<void()>& then);
};
