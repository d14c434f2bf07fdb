#pragma once

#include "KXAPMStatus.h"

#include <QString>

// The confirmation page of the cart's stored calculation as it would read
// once every bill was transmitted, under the order number
// "VORSCHAU-<group>". Nothing stays of that: the groups are not transmitted
// afterwards (the cart file and the summaries keep every position) and the
// project registry keeps its order entries.
class KXBillPreviewConfirmation
{
public:
    static QString orderId(int shippingGroup) { return QStringLiteral("VORSCHAU-%1").arg(shippingGroup); }
    QString render(const KXAPMStatus& status) const;
};
