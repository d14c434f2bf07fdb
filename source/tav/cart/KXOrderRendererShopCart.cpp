/*
 * Builds the cart page from the shipping groups that KXOrderGroup lists, giving each block a bill
 * calculated for the current status. renderShippingGroup merges the deliverable and undeliverable
 * positions of that bill into one list, sorts it by the newest cart item and sends each position
 * to the renderPosition overload for its kind. Cart items are looked up by product, both for the
 * rows and for the sort. The group's log entries are bracketed by beginCart and endCart, and the
 * footer comes last, once the transfer is settled.
 */
#include "KXOrderRendererShopCart.h"

#include "KXBillRendererTextResource.h"
#include "KXLogger.h"
#include "KXOCRBill.h"
#include "KXOrderGroup.h"
#include "KXOrderPositionWidgetShopCart.h"
#include "KXOrderingDetails.h"
#include "KXShopCartEmptyNote.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

const KXArticleClass RENDERED_SLIPCASE_CLASS(0x4000);
const KXArticleClass RENDERED_PRINT_CLASSES(0x38000);
// Includes the bit of RENDERED_SLIPCASE_CLASS.
const KXArticleClass ADD_ON_CLASSES(0x1f41004000);
const KXArticleClass ALL_CLASSES(0x1fffffffff);
// ALL_CLASSES without the bit 0x80000, so that a sum over these classes leaves the transfer out.
const KXArticleClass ALL_BUT_TRANSFER(0x1ffff7ffff);

// The block owns its bill: the rows keep pointers into it.
class KXShippingGroupBlock : public QFrame
{
public:
    KXShippingGroupBlock(QWidget* parent, const KXAPMBill& bill) : QFrame(parent), myBill(new KXAPMBill(bill)) {}
    const KXAPMBill* bill() const { return myBill.get(); }

private:
    // Members are destroyed before the QWidget base deletes its children, so the destructor of a
    // row must not read the bill.
    std::unique_ptr<KXAPMBill> myBill;
};

// Not "tr": the cart's sources share their names in a unity batch.
QString labelText(const char* text)
{
    // The translation context is KXOrderRendererWidget with the disambiguation "LABEL". A text not
    // translated under exactly that pair appears in its German source form.
    return QCoreApplication::translate("KXOrderRendererWidget", text, "LABEL");
}

QString logText(const KXAPMBillPosition& position)
{
    return QStringLiteral("%1 x %2 (%3)")
        .arg(position.quantity())
        .arg(position.product().name())
        .arg(position.product().articleId());
}

} // namespace

QFrame* KXOrderRendererShopCart::render(QWidget* parent, const KXAPMStatus& status) const
{
    auto* frame = new QFrame(parent);
    frame->setProperty("cssstyle", QStringLiteral("frameBackgroundShoppingCartScrollArea"));
    auto* layout = new QVBoxLayout(frame);
    renderShippingGroups(frame, layout, status);
    // An empty list would leave a blank box: the note says why and leads on.
    if (KXOrderGroup::instance()->orderedShippingGroups().isEmpty())
        layout->addWidget(new KXShopCartEmptyNote(frame));
    layout->addStretch(10);
    layout->setContentsMargins(0, 0, 0, 0);
    return frame;
}

void KXOrderRendererShopCart::renderShippingGroups(QWidget* parent, QVBoxLayout* layout,
                                                   const KXAPMStatus& status) const
{
    // Alternates from block to block, starting with false, so a style sheet can tell neighbouring
    // groups apart.
    bool odd = false;
    for (const KXShippingGroupId& id : KXOrderGroup::instance()->orderedShippingGroups()) {
        auto* block = new KXShippingGroupBlock(parent, KXOrderGroup::instance()->billForShippingGroupId(id, status));
        block->setObjectName(QStringLiteral("ShoppingCartShippingGroupWidget"));
        block->setProperty("cssstyle", QStringLiteral("ShoppingCartShippingGroupWidget"));
        block->setProperty("odd", odd);
        odd = !odd;
        auto* blockLayout = new QVBoxLayout(block);
        renderShippingGroupHeader(block, blockLayout, id);
        renderShippingGroup(block, blockLayout, id, status);
        layout->addWidget(block);
    }
}

void KXOrderRendererShopCart::renderShippingGroup(QWidget* block, QVBoxLayout* layout, const KXShippingGroupId& id,
                                                  const KXAPMStatus& status) const
{
    auto* groupBlock = dynamic_cast<KXShippingGroupBlock*>(block);
    std::unique_ptr<KXAPMBill> ownBill;
    const KXAPMBill* bill = groupBlock ? groupBlock->bill() : nullptr;
    if (!bill) {
        ownBill.reset(new KXAPMBill(KXOrderGroup::instance()->billForShippingGroupId(id, status)));
        bill = ownBill.get();
    }
    KXLogger* logger = KXLogger::instance();
    logger->beginCart();
    // Shallow copies of the bill's lists: the positions stay in the bill,
    // which the rows point into.
    const KXAPMBillPositionList all = bill->billPositions();
    // Both lists are const so that iterating does not detach them. A detached list would be a
    // local copy, and the pointers collected below would then end with this function instead of
    // with the bill.
    const KXAPMBillPositionInvalidList invalid = bill->invalidBillPositions();
    // Pointers to the base type let both kinds share one sort while keeping their dynamic type,
    // which later picks the overload.
    QList<const KXAPMBillPosition*> positions;
    for (const KXAPMBillPosition& position : all) {
        if (position.product().hasArticleClass(ALL_CLASSES))
            positions << &position;
    }
    for (const KXAPMBillPositionInvalid& position : invalid) {
        if (position.product().hasArticleClass(ALL_CLASSES))
            positions << &position;
    }
    // A stable sort keeps equal positions in bill order and stays well
    // defined when times and ids mix.
    std::stable_sort(positions.begin(), positions.end(), &sortBillPositionByLastAdded);
    for (const KXAPMBillPosition* position : positions) {
        // A slipcase shows as an add-on row of its book.
        if (position->product().hasArticleClass(RENDERED_SLIPCASE_CLASS))
            continue;
        // Logged before the row is built, so a position that yields no row, such as an
        // undeliverable add-on, still appears in the cart log. Slipcases have been skipped by then
        // and do not.
        logger->logCartPosition(logText(*position));
        const auto* undeliverable = dynamic_cast<const KXAPMBillPositionInvalid*>(position);
        QWidget* row = undeliverable ? renderPosition(undeliverable, block) : renderPosition(bill, position, block);
        if (row)
            layout->addWidget(row);
    }
    logger->endCart();

    KXMoney transfer = bill->transferFee();
    KXMoney total = bill->total();
    // When just the highest transfer is charged, the other groups show none and sum up their items
    // alone. With transfers of 5 and 3, the group with 3 shows an empty transfer, and its total is
    // recalculated without it. The transfer line itself stays, because the footer draws it for any
    // amount.
    if (KXOrderingDetails::instance()->maxTransferOnly() &&
        KXOrderGroup::instance()->shippingGroupOfMostExpensiveTransfer(status) != id.value()) {
        transfer = KXMoney();
        total = bill->totalItemCost(ALL_BUT_TRANSFER);
    }
    // This page has no server bill to pass on: the footer reads its fee, coupon and tax lines from
    // a default KXOCRBill, while transfer and sum come from the group's own bill.
    layout->addWidget(renderShippingGroupFooter(block, transfer, total,
                                                KXBillRendererTextResource(KXBillRendererTextResource::BILLSUM),
                                                KXExpressType::fromInt(1), KXOCRBill(), false));
}

QFrame* KXOrderRendererShopCart::renderPosition(const KXAPMBill* bill, const KXAPMBillPosition* position,
                                                QWidget* parent) const
{
    // One bill position can match several cart items. A position with three items becomes one
    // frame with three rows in id order, but for a print class a single row built from the first
    // item. Without a match no frame is created.
    const KXOrderItemList items = findOrderItems(position);
    if (items.isEmpty())
        return nullptr;
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("ShoppingCartSameProductWidget"));
    frame->setProperty("cssstyle", QStringLiteral("ShoppingCartSameProductWidget"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // All prints of one article are one bill position and one row.
    if (position->product().hasArticleClass(RENDERED_PRINT_CLASSES)) {
        layout->addWidget(new KXOrderPositionWidgetShopCart(frame, items.first(), bill, position));
        return frame;
    }
    for (KXOrderItem* item : items.sortedById())
        layout->addWidget(new KXOrderPositionWidgetShopCart(frame, item, bill, position));
    return frame;
}

QWidget* KXOrderRendererShopCart::renderPosition(const KXAPMBillPositionInvalid* position, QWidget* parent) const
{
    // Add-ons say nothing of their own: their product's row does.
    if (!position->product().addOnFor().isEmpty() || position->product().hasArticleClass(ADD_ON_CLASSES))
        return nullptr;
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("OrderPositionWidget"));
    row->setProperty("cssstyle", QStringLiteral("OrderPositionWidget"));
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(5);

    auto* picture = new QLabel(row);
    // No picture is set; the label keeps a box 60 pixels wide free at the left.
    picture->setMinimumWidth(60);
    picture->setMaximumSize(60, 60);
    layout->addWidget(picture);

    auto* name = new QLabel(position->product().name(), row);
    QFont bold = name->font();
    bold.setWeight(75);
    name->setFont(bold);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(name);

    const auto addRight = [row, layout](const QString& text, int minimumWidth) {
        auto* label = new QLabel(text, row);
        label->setMinimumWidth(minimumWidth);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(label);
    };
    addRight(labelText("Bitte wählen Sie einen anderen Lieferweg"), 40);
    addRight(QString::number(position->quantity()), 60);
    addRight(labelText("-,--"), 100);
    // Index 2 is the request to choose another delivery way, after picture and name. It takes the
    // spare width, so quantity and price placeholder stay at the right edge.
    layout->setStretch(2, 10);
    return row;
}

// Static, so that the sort function can use it without a renderer. A null position gives an empty
// list.
KXOrderItemList KXOrderRendererShopCart::findOrderItems(const KXAPMBillPosition* position)
{
    if (!position)
        return KXOrderItemList();
    return KXOrderGroup::instance()->orderItemsForArticle(position->product());
}

namespace {

// A position the delivery way cannot deliver counts as having no cart
// positions: it sorts behind those that have, whatever its article.
KXOrderItemList sortedPositionItems(const KXAPMBillPosition* position)
{
    // A null pointer fails the cast as well and goes on to findOrderItems, which accepts it.
    if (dynamic_cast<const KXAPMBillPositionInvalid*>(position))
        return KXOrderItemList();
    return KXOrderRendererShopCart::findOrderItems(position);
}

} // namespace

// An item added at 12:00 comes before one added at 10:00, whatever their ids. Equal valid times
// give false both ways, so neither goes first. The items are looked up again for each comparison.
bool sortBillPositionByLastAdded(const KXAPMBillPosition* a, const KXAPMBillPosition* b)
{
    const KXOrderItemList itemsA = sortedPositionItems(a);
    const KXOrderItemList itemsB = sortedPositionItems(b);
    const QDateTime timeA = itemsA.lastAddedDateTime();
    const QDateTime timeB = itemsB.lastAddedDateTime();
    if (timeA.isValid() && timeB.isValid())
        return timeA > timeB;
    // Reached when at least one side has no valid time, even if the other has one: then id 7 comes
    // before id 4.
    return itemsA.biggestOrderId() > itemsB.biggestOrderId();
}
