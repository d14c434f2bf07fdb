#include "KXContentControllerRegistry.h"

#include "KXFotoSelectionController.h"

KXContentControllerRegistry::KXContentControllerRegistry()
    : myFotoSelectionController(new KXFotoSelectionController(this))
{
}

KXFotoSelectionController* KXContentControllerRegistry::fotoSelectionController()
{
    return instance()->myFotoSelectionController;
}
