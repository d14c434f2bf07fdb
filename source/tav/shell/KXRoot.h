#pragma once

#include "KXSingleton.h"

#include <QObject>

// Builds the main window with everything in it.
class KXRoot : public QObject, public KXSingleton<KXRoot>
{
    Q_OBJECT
    friend class KXSingleton<KXRoot>;

public:
    void createEverything();

private:
    KXRoot() = default;
};
