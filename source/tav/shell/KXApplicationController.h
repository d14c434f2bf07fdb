#pragma once

#include "KXSingleton.h"

#include <QObject>

// Owns the program modes and switches between them.
class KXApplicationController : public QObject, public KXSingleton<KXApplicationController>
{
    Q_OBJECT
    friend class KXSingleton<KXApplicationController>;

private:
    KXApplicationController() = default;
};
