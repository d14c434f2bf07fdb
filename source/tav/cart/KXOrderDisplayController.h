#pragma once

#include "KXController.h"
#include "KXSingleton.h"

// The controller of the shopping cart and order display (mode 4).
class KXOrderDisplayController : public KXController, public KXSingleton<KXOrderDisplayController>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderDisplayController>;

private:
    KXOrderDisplayController() : KXController(nullptr, "KXOrderDisplayController") {}
};
