#pragma once

// Builds the start page mode and tells the start page which products it may offer.
class KXStartPageFactory
{
public:
    void registerProductChecker();
};
