#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QList>
#include <QObject>

class KXFotoSourceController;
class KXFotoSourceControllerFaces;

// The photo browser's sources (folders, devices, services).
class KXFotoSourceControllerRegistry : public QObject, public KXSingleton<KXFotoSourceControllerRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXFotoSourceControllerRegistry>;

public:
    // The sources in the order the browser offers them; the computer's own
    // files come first until others are added before them.
    QList<KXFotoSourceController*> controllers() const { return myControllers; }
    // Takes the source (the registry owns it) at the place; -1 appends it.
    void addController(KXFotoSourceController* controller, int index = -1);
    int indexOfController(KXFotoSourceController* controller) const { return myControllers.indexOf(controller); }
    // The source the browser shows; null before one was chosen.
    KXFotoSourceController* currentController() const { return myControllers.value(myCurrent); }
    // An index outside the list chooses none.
    void setCurrentController(int index);
    void reloadControllers();
    int reloadCount() const { return myReloads; }
    // The source that reads the devices of a photo database's type
    // (KXFotoDatabaseRegistry); null while the program set none.
    KXFotoSourceController* controller(int databaseType) const { return myDatabaseControllers.value(databaseType); }
    // Takes the source for the type (the registry owns it, an earlier one
    // goes) and tells controllersChanged.
    void setController(int databaseType, KXFotoSourceController* controller);
    // The source of recognised faces; null when face recognition is not set up.
    KXFotoSourceControllerFaces* facesController() const { return myFacesController; }
    void setFacesController(KXFotoSourceControllerFaces* controller) { myFacesController = controller; }

public slots:
    // The cloud photo store's login action: the program, which knows the
    // store, answers cloudLoginToggleRequested.
    void toggleCloudLogin() { emit cloudLoginToggleRequested(); }

signals:
    void controllersReloaded();
    void controllersChanged();
    void currentControllerChanged(KXFotoSourceController* controller);
    void cloudLoginToggleRequested();

private:
    KXFotoSourceControllerRegistry();
    QList<KXFotoSourceController*> myControllers;
    int myCurrent = -1;
    int myReloads = 0;
    KXFotoSourceControllerFaces* myFacesController = nullptr;
    QHash<int, KXFotoSourceController*> myDatabaseControllers;
};
