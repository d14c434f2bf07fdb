#pragma once

#include <QMutex>

// Background job that writes the cart file.
class KXBackgroundJobSaveShoppingCart
{
public:
    // Serialises the runs of all jobs of this class.
    static QRecursiveMutex myMutex;
};
