#pragma once

#include <QList>

// What the local price model supports: the discount types it can calculate
// (1 quantity discounts, 512 photo packs).
class KXAPMConfig
{
public:
    static QList<int> supportedDiscountTypes() { return {1, 512}; }
};
