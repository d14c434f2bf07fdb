#pragma once

#include "KXSingleton.h"

#include <QObject>

class KXFotoSourceControllerFaces;

// The photo browser's sources (folders, devices, services).
class KXFotoSourceControllerRegistry : public QObject, public KXSingleton<KXFotoSourceControllerRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXFotoSourceControllerRegistry>;

public:
    void reloadControllers();
    int reloadCount() const { return myReloads; }
    // The source of recognised faces; null when face recognition is not set up.
    KXFotoSourceControllerFaces* facesController() const { return myFacesController; }
    void setFacesController(KXFotoSourceControllerFaces* controller) { myFacesController = controller; }

public slots:
    // The cloud photo store's login action: the program, which knows the
    // store, answers cloudLoginToggleRequested.
    void toggleCloudLogin() { emit cloudLoginToggleRequested(); }

signals:
    void controllersReloaded();
    void cloudLoginToggleRequested();

private:
    KXFotoSourceControllerRegistry() = default;
    int myReloads = 0;
    KXFotoSourceControllerFaces* myFacesController = nullptr;
};
