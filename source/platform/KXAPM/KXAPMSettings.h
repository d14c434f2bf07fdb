#pragma once

#include "KXOrderSource.h"
#include "KXPaymentMethod.h"
#include "KXSettings.h"

// What the price model remembers between runs: the payment method last
// chosen for each order source (settings group "APM").
class KXAPMSettings
{
public:
    // None (-1) when nothing was chosen for the source yet.
    static KXPaymentMethod lastSelectedPayment(const KXOrderSource& source);
    static void setLastSelectedPayment(const KXOrderSource& source, const KXPaymentMethod& method);
};
