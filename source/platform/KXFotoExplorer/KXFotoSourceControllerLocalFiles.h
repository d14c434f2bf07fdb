#pragma once

#include "KXFotoSourceController.h"

// The folders and drives of this computer as a photo source.
class KXFotoSourceControllerLocalFiles : public KXFotoSourceController
{
    Q_OBJECT

public:
    using KXFotoSourceController::KXFotoSourceController;
};
