#include "KXOrderDisplayController.h"

void KXOrderDisplayController::updateContent()
{
    if (!myUpdatesEnabled)
        return;
    ++myContentUpdates;
}
