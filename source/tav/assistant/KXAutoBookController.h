#pragma once

#include "KXRange.h"

// The book assistant's controller.
class KXAutoBookController
{
public:
    // How many photos the ranking may put on one page.
    static const KXRealRange myFotosPerPageRange;
};
