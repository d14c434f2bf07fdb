/*
 * Saves the cart in two steps: the constructor takes its content from KXOrderSaver, and doStuff
 * later writes it under the class mutex.
 */
#include "KXBackgroundJobSaveShoppingCart.h"

#include "KXOrderSaver.h"

QRecursiveMutex KXBackgroundJobSaveShoppingCart::myMutex;

KXBackgroundJobSaveShoppingCart::KXBackgroundJobSaveShoppingCart() : myContent(KXOrderSaver::instance()->cartContent()) {}

bool KXBackgroundJobSaveShoppingCart::doStuff() const
{
    QMutexLocker locker(&myMutex);
    return KXOrderSaver::instance()->writeCart(myContent);
}
