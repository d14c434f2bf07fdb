#include "KXBackgroundJobSaveShoppingCart.h"

QRecursiveMutex KXBackgroundJobSaveShoppingCart::myMutex;
