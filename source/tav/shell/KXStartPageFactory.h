#pragma once

#include "KXModeFactory.h"

// Creates the start page mode (1); its central widget is built at once.
class KXStartPageFactory : public KXModeFactory
{
public:
    KXStartPageFactory();
    void createMode() override;
    // Tells the start page which products it may offer.
    void registerProductChecker();
};
