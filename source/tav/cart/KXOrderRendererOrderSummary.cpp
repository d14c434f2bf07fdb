/*
 * Turns the bills of the order calculation held by KXOrderGroup into a tree of Qt widgets. render
 * stacks the list, the optional extra widget and the hint, while renderShippingGroups walks the
 * bills and, within each, its groups, passing one block frame through the header, position and
 * footer steps. The calculation and the cart items are read from the KXOrderGroup singleton during
 * the call, so the page shows the state of that moment and has to be rendered again after a
 * change. The status is handed down but decides nothing here.
 */
#include "KXOrderRendererOrderSummary.h"

#include "KXBillRendererOCR.h"
#include "KXOrderGroup.h"
#include "KXOrderPositionWidgetOrderSummary.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString SUMMARY_SHIPPING_GROUP_STYLE = QStringLiteral("ShoppingCartShippingGroupWidget");

// The express type is looked up with the bill's own group id, not with the group of a block; for a
// combined bill that is the null group. The footer uses it to pick the shipping date.
QWidget* orderValueFooter(const KXOrderRendererWidget& renderer, QWidget* parent, const KXOCRBill& bill, bool combined)
{
    return renderer.renderShippingGroupFooter(
        parent, bill.transferFee(), bill.totalSumValue(), KXBillRendererTextResource(KXBillRendererTextResource::ORDER_VALUE),
        KXOrderGroup::instance()->expressType(bill.shippingGroupId()), bill, combined);
}

} // namespace

QFrame* KXOrderRendererOrderSummary::render(QWidget* parent, QWidget* extra, const KXAPMStatus& status) const
{
    auto* outer = new QFrame(parent);
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    auto* list = new QFrame(outer);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    renderShippingGroups(list, listLayout, status);
    outerLayout->addWidget(list);
    // Below the list and above the stretch: the screen's coupon line.
    if (extra)
        outerLayout->addWidget(extra);
    // The stretch takes the spare height, which keeps the list at the top and pushes the hint,
    // added after it, to the bottom edge.
    outerLayout->addStretch(10);
    renderManyOrderHint(outer, outerLayout);
    return outer;
}

void KXOrderRendererOrderSummary::renderShippingGroups(QWidget* listFrame, QVBoxLayout* layout,
                                                       const KXAPMStatus& status) const
{
    // The named local keeps the bills alive for the whole loop, whether bills() returns a value or
    // a reference.
    const KXOrderCalculationResult result = KXOrderGroup::instance()->orderCalculationResult();
    for (const KXOCRBill& bill : result.bills()) {
        // One rule for the summary and the side bar: a bill of the null group
        // is the combined transfer of the groups it covers.
        const bool combined = bill.shippingGroupId().isCombinedTransfer();
        // With one plain bill for group A and a combined bill for B and C, this gives three
        // blocks: A's footer sits inside its block, and one shared footer follows the block of C.
        for (const KXShippingGroupId& group : bill.shippingGroupIds()) {
            auto* block = new QFrame(listFrame);
            block->setProperty("cssstyle", SUMMARY_SHIPPING_GROUP_STYLE);
            auto* blockLayout = new QVBoxLayout(block);
            blockLayout->addSpacerItem(new QSpacerItem(0, 5, QSizePolicy::Minimum, QSizePolicy::Minimum));
            renderShippingGroupHeader(block, blockLayout, group);
            renderShippingGroup(block, blockLayout, bill, group, status);
            layout->addWidget(block);
            if (!combined)
                blockLayout->addWidget(orderValueFooter(*this, block, bill, false));
        }
        if (combined) {
            // The shared footer lies outside the blocks, directly in the list frame, so that frame
            // takes on the block style too.
            listFrame->setProperty("cssstyle", SUMMARY_SHIPPING_GROUP_STYLE);
            layout->addWidget(orderValueFooter(*this, listFrame, bill, true));
        }
    }
}

void KXOrderRendererOrderSummary::renderShippingGroup(QWidget* block, QVBoxLayout* layout, const KXOCRBill& bill,
                                                      const KXShippingGroupId& group, const KXAPMStatus&) const
{
    QList<KXOCRBillPosition> positions = bill.positions(group);
    std::stable_sort(positions.begin(), positions.end(), &KXBillRendererOCR::ocrBillPositionLessThan);
    for (const KXOCRBillPosition& position : positions) {
        // A position without a cart item gets no row, but the footer still shows the bill's own
        // total, which includes whatever the calculation charged for it.
        if (QFrame* row = renderPosition(position, block))
            layout->addWidget(row);
    }
}

QFrame* KXOrderRendererOrderSummary::renderPosition(const KXOCRBillPosition& position, QWidget* parent) const
{
    // Looked up before any widget is created, so a miss leaves no empty frame behind in the
    // parent.
    KXOrderItem* item = KXOrderGroup::instance()->findOrderItemForPositionId(position.orderPositionId());
    if (!item)
        return nullptr;
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("ShoppingCartSameProductWidget"));
    frame->setProperty("cssstyle", QStringLiteral("ShoppingCartSameProductWidget"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(new KXOrderPositionWidgetOrderSummary(parent, item, position));
    return frame;
}

void KXOrderRendererOrderSummary::renderManyOrderHint(QWidget* parent, QVBoxLayout* layout) const
{
    // Bills count here, not groups: a single combined bill for three groups shows no hint.
    if (KXOrderGroup::instance()->orderCalculationResult().numOfBills() < 2)
        return;
    auto* hint = new QWidget(parent);
    auto* grid = new QGridLayout(hint);
    const int margin = hint->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, hint);
    grid->setContentsMargins(margin, margin, 2 * margin, margin);
    auto* label = new QLabel(QCoreApplication::translate(
                                 "KXOrderRendererOrderSummary",
                                 "<b>Hinweis:</b> Sie erhalten für jede Warengruppe eine Bestellnummer und eine "
                                 "Bestätigungsmail.<br>Bei Kreditkartenzahlungen muss für jede Warengruppe ein "
                                 "gesonderter Bezahlvorgang getätigt werden."),
                             hint);
    label->setAlignment(Qt::AlignHCenter);
    grid->addItem(new QSpacerItem(0, 10), 2, 0, 1, 3);
    grid->addWidget(label, 3, 0, 1, 3, Qt::AlignHCenter | Qt::AlignBottom);
    grid->setColumnStretch(0, 10);
    layout->addWidget(hint);
}
