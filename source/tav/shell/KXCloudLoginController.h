#pragma once

#include "KXSingleton.h"

#include <QObject>

// The cloud photo store's login action: logs out a logged-in user; else
// logs in with the saved login, and without one (or when the store no
// longer takes it) asks for e-mail and password.
class KXCloudLoginController : public QObject, public KXSingleton<KXCloudLoginController>
{
    Q_OBJECT
    friend class KXSingleton<KXCloudLoginController>;

public slots:
    void toggleLogin();

private:
    KXCloudLoginController() = default;
    void askForLogin();
};
