#pragma once

#include "KXAPMStatus.h"
#include "KXOCRBill.h"

#include <QString>
#include <QUrl>

// The confirmation page of a sent online order: per transmitted bill its
// order number, products and, when the server returned a deposit form, a
// payment block; then the addresses, the order date and the thanks.
// Rendering records every designed product's order id and shipping window
// in the project registry.
class KXOrderRendererOrderConfirmation
{
public:
    // pageUrl: where the page is shown from; the payment link points there.
    QString render(const KXAPMStatus& status, const QUrl& pageUrl) const;

    QString buildTableBegin(const QString& style) const;
    QString buildTableEnd() const;
    QString buildTableStyle(bool fullWidth) const;
    QString buildTableRow(const QString& content, int columnSpan, const QString& style) const;
    QString buildNobrTableRow(const QString& content, int columnSpan, const QString& style) const;
    QString buildTableRow(const QString& label, const QString& value, bool boldLabel) const;

    QString buildShippingGroupSummary(const KXOCRBill& bill) const;
    QString buildDepositFormHint(const KXAPMStatus& status, const KXShippingGroupId& group, const QUrl& pageUrl) const;
    QString buildShippingInfo(const KXAPMStatus& status) const;
    QString buildOrderDate() const;
    QString buildThankYou(const KXAPMStatus& status) const;
};
