#pragma once

#include "KXSingleton.h"

#include <QObject>

// Updates the key account's data; announces when the program must restart.
class KXKeyAccountUpdateController : public QObject, public KXSingleton<KXKeyAccountUpdateController>
{
    Q_OBJECT
    friend class KXSingleton<KXKeyAccountUpdateController>;

signals:
    void startSoftwareRestart();
    void reloadStartScreen();

private:
    KXKeyAccountUpdateController() = default;
};
