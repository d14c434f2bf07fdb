#pragma once

#include "KXAPMStatus.h"
#include "KXOCRBill.h"
#include "KXOrderRendererWidget.h"

class QFrame;
class QVBoxLayout;
class QWidget;

// The order summary of the order wizard from the cart's stored server
// calculation: per shipping group of every bill a block with header,
// position rows and footer, below them the screen's extra widget and, for
// several bills, the hint that each gets its own order number.
class KXOrderRendererOrderSummary : public KXOrderRendererWidget
{
public:
    QFrame* render(QWidget* parent, QWidget* extra, const KXAPMStatus& status) const;
    void renderShippingGroups(QWidget* listFrame, QVBoxLayout* layout, const KXAPMStatus& status) const;
    void renderShippingGroup(QWidget* block, QVBoxLayout* layout, const KXOCRBill& bill,
                             const KXShippingGroupId& group, const KXAPMStatus& status) const;
    // Null when the cart has no position for it.
    QFrame* renderPosition(const KXOCRBillPosition& position, QWidget* parent) const;
    void renderManyOrderHint(QWidget* parent, QVBoxLayout* layout) const;
};
