/*
 * Keeps two separate sets of sources, an ordered list with one current index and a map by database
 * type, and owns the sources in both as their QObject parent.
 */
#include "KXFotoSourceControllerRegistry.h"

#include "KXFotoSourceControllerLocalFiles.h"

KXFotoSourceControllerRegistry::KXFotoSourceControllerRegistry()
{
    addController(new KXFotoSourceControllerLocalFiles);
}

void KXFotoSourceControllerRegistry::addController(KXFotoSourceController* controller, int index)
{
    if (!controller || myControllers.contains(controller))
        return;
    controller->setParent(this);
    // Read before the insertion, because the current source is stored as an index that the
    // insertion can shift: with index 1 current, inserting at 0 makes it 2. The source stays the
    // same, so no signal is sent.
    const KXFotoSourceController* current = currentController();
    myControllers.insert(index < 0 || index > myControllers.size() ? myControllers.size() : index, controller);
    myCurrent = current ? myControllers.indexOf(const_cast<KXFotoSourceController*>(current)) : -1;
}

void KXFotoSourceControllerRegistry::setController(int databaseType, KXFotoSourceController* controller)
{
    KXFotoSourceController* before = myDatabaseControllers.value(databaseType);
    if (before == controller)
        return;
    if (controller) {
        controller->setParent(this);
        myDatabaseControllers.insert(databaseType, controller);
    } else {
        myDatabaseControllers.remove(databaseType);
    }
    // Deleted only after the map has let go of it and before the signal, so listeners find the new
    // state.
    delete before;
    emit controllersChanged();
}

void KXFotoSourceControllerRegistry::setCurrentController(int index)
{
    const int chosen = index >= 0 && index < myControllers.size() ? index : -1;
    if (chosen == myCurrent)
        return;
    myCurrent = chosen;
    emit currentControllerChanged(currentController());
}

void KXFotoSourceControllerRegistry::reloadControllers()
{
    ++myReloads;
    emit controllersReloaded();
}
