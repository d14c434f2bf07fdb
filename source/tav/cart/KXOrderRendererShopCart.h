#pragma once

#include "KXAPMBill.h"
#include "KXAPMStatus.h"
#include "KXOrderItemList.h"
#include "KXOrderRendererWidget.h"

class QFrame;
class QVBoxLayout;
class QWidget;

// Builds the cart page's list: one block per shipping group with header,
// one frame per bill position holding its cart rows, and a footer with
// transfer and sum. Each block owns its group's bill, which the rows
// point into. Every group's listing is written to the cart log. An empty
// cart shows a note that leads to the start page.
class KXOrderRendererShopCart : public KXOrderRendererWidget
{
public:
    QFrame* render(QWidget* parent, const KXAPMStatus& status) const;
    void renderShippingGroups(QWidget* parent, QVBoxLayout* layout, const KXAPMStatus& status) const;
    void renderShippingGroup(QWidget* block, QVBoxLayout* layout, const KXShippingGroupId& id,
                             const KXAPMStatus& status) const;
    // Null when no cart position matches.
    QFrame* renderPosition(const KXAPMBill* bill, const KXAPMBillPosition* position, QWidget* parent) const;
    // The row of a product that the bill's way of delivery cannot deliver; null for an add-on.
    QWidget* renderPosition(const KXAPMBillPositionInvalid* position, QWidget* parent) const;

    static KXOrderItemList findOrderItems(const KXAPMBillPosition* position);
};

// Newest first: by the latest time a position was added, by id otherwise.
bool sortBillPositionByLastAdded(const KXAPMBillPosition* a, const KXAPMBillPosition* b);
