#pragma once

#include "KXSingleton.h"

#include <QObject>

// The photo browser's sources (folders, devices, services).
class KXFotoSourceControllerRegistry : public QObject, public KXSingleton<KXFotoSourceControllerRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXFotoSourceControllerRegistry>;

public:
    void reloadControllers();
    int reloadCount() const { return myReloads; }

signals:
    void controllersReloaded();

private:
    KXFotoSourceControllerRegistry() = default;
    int myReloads = 0;
};
