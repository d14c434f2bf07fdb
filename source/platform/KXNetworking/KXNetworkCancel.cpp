/*
 * Sets the flag before signalling, so a request that connects too late for the signal still finds
 * it.
 */
#include "KXNetworkCancel.h"

void KXNetworkCancel::cancel()
{
    myCancelled = true;
    emit cancelled();
}
