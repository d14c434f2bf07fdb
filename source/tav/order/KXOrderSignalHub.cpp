/*
 * Re-emits two signals of each order given to listenTo, connected signal to signal.
 */
#include "KXOrderSignalHub.h"

#include "KXOrder.h"
#include "KXOrderItem.h"

void KXOrderSignalHub::listenTo(KXOrder* order)
{
    connect(order, &KXOrder::pricesChanged, this, &KXOrderSignalHub::pricesChanged);
    connect(order, &KXOrder::orderItemChanged, this, &KXOrderSignalHub::orderItemChanged);
}
