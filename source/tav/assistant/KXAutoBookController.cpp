#include "KXAutoBookController.h"

const KXRealRange KXAutoBookController::myFotosPerPageRange(1.0, 8.0);
