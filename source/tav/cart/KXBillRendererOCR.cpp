/*
 * Turns a server-calculated bill into table rows and summary texts. The constructor takes the
 * calculation result from the cart once, and the order source and price key come from that copy,
 * while order items and the express type are looked up in the live cart during rendering. For a
 * shipping group, the positions are sorted by a key built from the cart, and each one becomes a
 * row whose first cell joins the name with the product, discount and add-on lines. The footer is
 * rendered by a separate call and adds fees, coupons, taxes and the sum.
 */
#include "KXBillRendererOCR.h"

#include "KXArticle.h"
#include "KXFotopackList.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXProjectIdentifier.h"

#include <tuple>

namespace {

// The same style argument fills %5 in all four cells. The column order is product, unit price,
// amount, total, and renderPositionAsHtml() must emit its cells in that order.
const QString OCR_HEADER_ROW = QStringLiteral(
    "<tr><th align=\"left\" %5>%1</th><th align=\"right\" width=\"20%\" %5>%2</th>"
    "<th align=\"right\" width=\"15%\" %5>%3</th><th align=\"right\" width=\"15%\" %5>%4</th></tr>");
const QString OCR_HEADER_CELL_STYLE = QStringLiteral("style=\"border-bottom:1px solid #8a8a8f;\"");
const QString OCR_LEFT_CELL = QStringLiteral("<td style=\"text-align:left;vertical-align:top;\" class=\"hinterlegt\">%1</td>");
const QString OCR_RIGHT_CELL = QStringLiteral("<td style=\"text-align:right;vertical-align:top;\" class=\"hinterlegt\">%1</td>");
// The first cell spans two columns, so that the label lands under the amount and the money under
// the total. %1 is the style and occurs twice; %2 is the label, %3 the amount and %4 the text on
// the left.
const QString OCR_FOOTER_ROW = QStringLiteral(
    "<tr class=\"hinterlegt\">  <td colspan=\"2\"><nobr></nobr>%4</td>  <td align=\"right\" style=\"%1\"><nobr>%2</nobr></td>"
    "  <td align=\"right\" style=\"%1\">%3</td></tr>");
const QString OCR_SUBTOTAL_STYLE = QStringLiteral("border-top:1px solid #d6d6d8;");
const QString OCR_BILLSUM_STYLE =
    QStringLiteral("border-top:1px solid #8a8a8f;margin-bottom: 10px;padding-bottom:20px;font-weight: bold;");

// Amounts that this file formats itself go through here, so that rows, footer and descriptions
// share one format.
QString ocrMoney(const KXMoney& amount) { return amount.fullText(true, true, false); }

// The place of a bill position in the bill: positions of the cart come
// first, the latest added (valid times before invalid ones), then the
// newest position; a slipcase takes its project's time and id and follows
// it directly. Positions the cart does not know keep their own order.
struct KXOCRPositionKey
{
    // The defaults describe a position without an order item. Since false sorts before true, such
    // a position comes after all those found in the cart.
    bool unknown = true;
    bool timeInvalid = true;
    // Negated so that an ascending sort puts the latest first: times 1000 and 2000 become -1000
    // and -2000, and the item added at 2000 leads.
    qint64 negatedTime = 0;
    // Decides between equal or invalid times: ids 5 and 9 become -5 and -9, so 9 comes first.
    int negatedId = 0;
    bool slipcase = false;
    KXOCRBillPosition position;

    bool operator<(const KXOCRPositionKey& other) const
    {
        // The order of the members in the tie is the sort order, and theirs must list the same
        // members in the same order. The slipcase flag comes last, so it matters only between
        // entries that share time and id, which puts the project ahead of its slipcase.
        const auto mine = std::tie(unknown, timeInvalid, negatedTime, negatedId, slipcase);
        const auto theirs = std::tie(other.unknown, other.timeInvalid, other.negatedTime, other.negatedId, other.slipcase);
        if (mine != theirs)
            return mine < theirs;
        // Reached for positions the cart does not know, whose other members all keep their
        // defaults, and for other full ties such as two slipcases of one project.
        return position < other.position;
    }
};

// Looks the position up in the cart by its order position id and copies what decides its place
// into the key. The sort then compares plain values without asking the cart again.
KXOCRPositionKey ocrPositionKey(const KXOCRBillPosition& position)
{
    KXOCRPositionKey key;
    key.position = position;
    const KXOrderGroup* cart = KXOrderGroup::instance();
    const KXOrderItem* item = cart->findOrderItemForPositionId(position.orderPositionId());
    if (!item)
        return key;
    key.unknown = false;
    const KXOrderItem* timed = item;
    // A slipcase borrows the time and id of its project only if the cart still finds that project.
    // Otherwise it is sorted by its own time and id, like any other item.
    if (item->hasArticleClass(KXBillRenderer::SLIPCASE_CLASS) && item->bundledProjectIdentifier().isValid()) {
        if (const KXOrderItem* project = cart->findOrderItem(item->bundledProjectIdentifier())) {
            timed = project;
            key.slipcase = true;
        }
    }
    const QDateTime added = timed->addedToShopCartDateTime();
    key.timeInvalid = !added.isValid();
    // Items without a valid time all get 0 here, so that the id alone orders them among
    // themselves.
    key.negatedTime = added.isValid() ? -added.toMSecsSinceEpoch() : 0;
    key.negatedId = -timed->ID();
    return key;
}

} // namespace

KXBillRendererOCR::KXBillRendererOCR() : myResult(KXOrderGroup::instance()->orderCalculationResult()) {}

QString KXBillRendererOCR::createNameString(const KXOCRBillPosition& position, const KXOrderItem* item) const
{
    return KXBillRenderer::createNameString(item, position.discountModel());
}

// A photo pack, or a base package at discount level 1, is counted in photos, the rest in pieces. A
// base package at level 1 with quantity 1 and 40 photos gives "40 Stk.".
QString KXBillRendererOCR::createAmountString(const KXOCRBillPosition& position) const
{
    const int model = position.discountModel();
    const bool countsFotos = ((model & DISCOUNT_MODEL_FOTO_BASE_PACKAGE) && position.discountLevel() == 1)
                             || (model & DISCOUNT_MODEL_FOTOPACK);
    return tr("%1 Stk.").arg(countsFotos ? position.totalNumberOfFotos() : position.quantity());
}

QString KXBillRendererOCR::createTotalPriceString(const KXOCRBillPosition& position) const
{
    return ocrMoney(position.totalPrice());
}

// Adds up what one unit would cost without an offer: the regular price of the position plus that
// of each part times its quantity. Where no regular price exists, the charged price stands in, so
// that the sum stays comparable with subTotalPrice(). With 10 for the position and two parts at a
// regular 3, the result is 16.
KXMoney KXBillRendererOCR::calculateNonOfferPrice(const KXOCRBillPosition& position) const
{
    const KXAPMPriceKey key = myResult.apmStatus().priceKey();
    const KXMoney regular = position.nonOfferPrice(key);
    KXMoney total = regular.hasPrice() ? regular : position.price();
    for (const KXOCRBillPositionPart& part : position.orderParts()) {
        const KXMoney partRegular = part.nonOfferPrice(key);
        total = total + (partRegular.hasPrice() ? partRegular : part.price()) * part.quantity();
    }
    return total;
}

// Either photo model bit leaves the text empty; describeProduct() and describeAddOns() name the
// prices of a base package instead. For the rest, the base class gets both the charged and the
// regular price.
QString KXBillRendererOCR::createUnitPriceString(const KXOCRBillPosition& position) const
{
    if (position.discountModel() & (DISCOUNT_MODEL_FOTOPACK | DISCOUNT_MODEL_FOTO_BASE_PACKAGE))
        return QString();
    return KXBillRenderer::createUnitPriceString(position.subTotalPrice(), calculateNonOfferPrice(position));
}

QString KXBillRendererOCR::createAddOnsDescriptionString(const KXOCRBillPosition& position,
                                                         const KXOrderItem* item) const
{
    // Null when there is no item or when its ordered item is of another type. The null is handed
    // on to the describing methods, so they have to cope with it.
    const auto* projectItem = item ? qobject_cast<const KXItemPrintFun*>(item->orderedItem()) : nullptr;
    return (describeProduct(position, projectItem) + describeDiscountModel(position)
            + describeAddOns(position, projectItem))
        .join(QStringLiteral("<br>"));
}

QStringList KXBillRendererOCR::describeProduct(const KXOCRBillPosition& position,
                                               const KXItemPrintFun* projectItem) const
{
    QStringList lines;
    const KXMoney price = position.price();
    // For a base package, level 1 is described by its photo limit and base price, and the other
    // levels as a quantity of photos at a price. The -1 is ignored, because these texts take no
    // page number; the placeholders of the base price text are filled here.
    if (isFotoBasePackageArticle(position.articleId())) {
        if (position.discountLevel() == 1)
            lines << KXBillRendererTextResource::text(KXBillRendererTextResource::FOTOPACK_BASEPRICE, -1)
                         .arg(position.maxNumberOfFotos())
                         .arg(ocrMoney(price));
        else
            lines << formatPart(position.quantity(),
                                KXBillRendererTextResource::text(KXBillRendererTextResource::FOTOPACK_UNITNAME, -1),
                                price, true);
    }
    return lines + KXBillRenderer::describeProduct(projectItem, price);
}

QStringList KXBillRendererOCR::describeDiscountModel(const KXOCRBillPosition& position) const
{
    // Compares the whole value instead of testing a bit, so a model that combines this one with
    // others gets no line.
    if (position.discountModel() != DISCOUNT_MODEL_FOTOPACK)
        return QStringList();
    const int residual = KXFotopackList::customerFotopacks().totalResidualAmount(position.articleId());
    // The photos of this position are taken off the credit, and the rest is kept from going below
    // zero: 50 units and 20 photos leave 30, while 10 units and 25 photos leave 0.
    const int remaining = qMax(0, residual - position.totalNumberOfFotos());
    return QStringList(tr("Ihr Guthaben enthielt <b>%1</b> Einheiten, es verbleiben <b>%2</b> weitere Einheiten.")
                           .arg(residual)
                           .arg(remaining));
}

QStringList KXBillRendererOCR::describeAddOns(const KXOCRBillPosition& position,
                                              const KXItemPrintFun* projectItem) const
{
    QStringList lines;
    for (const KXOCRBillPositionPart& part : orderParts(position)) {
        const KXArticle article = KXArticle::createFromArticleId(part.articleId());
        // A part whose article cannot be resolved gets no line, yet calculateNonOfferPrice() still
        // counts its price.
        if (!article.isValid())
            continue;
        // The photos beyond a base package are a part of a base-package article.
        if (isFotoBasePackageArticle(part.articleId()))
            lines << formatPart(part.quantity(),
                                KXBillRendererTextResource::text(KXBillRendererTextResource::FOTOPACK_ADDITIONAL_FOTOS, -1),
                                part.price(), true);
        else
            lines << createAddOnDescriptionString(projectItem, article, part.price(), part.quantity());
    }
    return lines;
}

// Works from an article id, so that the same test serves a position and its parts. The answer
// depends on the order source stored in the result.
bool KXBillRendererOCR::isFotoBasePackageArticle(int articleId) const
{
    return KXArticle::createFromArticleId(articleId).hasDiscountModel(myResult.apmStatus().orderSource(),
                                                                      DISCOUNT_MODEL_FOTO_BASE_PACKAGE);
}

KXOCRBillPositionPartList KXBillRendererOCR::orderParts(const KXOCRBillPosition& position) const
{
    return position.orderParts().unified();
}

// Searches by article, not by order position id as the sort key does, so the list can hold several
// items of the same article.
KXOrderItemList KXBillRendererOCR::findOrderItems(const KXOCRBillPosition& position) const
{
    const KXArticle article = KXArticle::createFromArticleId(position.articleId());
    if (!article.isValid())
        return KXOrderItemList();
    return KXOrderGroup::instance()->orderItemsForArticle(article);
}

QStringList KXBillRendererOCR::renderHeaderAsHtml() const
{
    return QStringList(OCR_HEADER_ROW.arg(KXBillRendererTextResource(KXBillRendererTextResource::PRODUCT_HEADER).text(),
                                      KXBillRendererTextResource(KXBillRendererTextResource::UNITPRICE_HEADER).text(),
                                      KXBillRendererTextResource(KXBillRendererTextResource::AMOUNT_HEADER).text(),
                                      KXBillRendererTextResource(KXBillRendererTextResource::TOTAL_HEADER).text(),
                                      OCR_HEADER_CELL_STYLE));
}

QString KXBillRendererOCR::renderPositionAsHtml(const KXOCRBillPosition& position) const
{
    const KXOrderItemList items = findOrderItems(position);
    if (items.isEmpty())
        return QString();
    const KXOrderItem* item = items.first();
    // Both texts go into one arg() call, so a percent sign followed by a digit in the name is not
    // mistaken for a placeholder.
    const QString product = QStringLiteral("<b>%1</b><div style=\"margin-left:20px;\">%2</div>")
                                .arg(createNameString(position, item), createAddOnsDescriptionString(position, item));
    const int count = (position.isFotopack() || position.isFotoBasePackage()) ? position.totalNumberOfFotos()
                                                                              : position.quantity();
    const QString cells = OCR_LEFT_CELL.arg(product) + OCR_RIGHT_CELL.arg(createUnitPriceString(position))
                          + OCR_RIGHT_CELL.arg(count) + OCR_RIGHT_CELL.arg(ocrMoney(position.totalPrice()));
    return QStringLiteral("<tr class=\"hinterlegt\">%1</tr>").arg(cells);
}

// Builds every key once before sorting, which keeps the cart lookups to one round per position. A
// position without an order item for its article contributes an empty string, so the list is as
// long as the bill's position list.
QStringList KXBillRendererOCR::renderPositionsAsHtml(const KXOCRBill& bill) const
{
    QList<KXOCRPositionKey> keys;
    for (const KXOCRBillPosition& position : bill.positions())
        keys << ocrPositionKey(position);
    std::stable_sort(keys.begin(), keys.end());
    QStringList rows;
    for (const KXOCRPositionKey& key : keys)
        rows << renderPositionAsHtml(key.position);
    return rows;
}

QString KXBillRendererOCR::renderShippingGroupAsHtml(const KXOCRBill& bill) const
{
    return (renderHeaderAsHtml() + renderPositionsAsHtml(bill)).join(QLatin1Char('\n'));
}

// The style is put in first because it occurs twice. After that %2 is the lowest placeholder left,
// so arg() assigns label, amount and left text to %2, %3 and %4 in this order.
QString KXBillRendererOCR::footerRowAsHtml(const QString& label, const KXMoney& amount, const QString& style,
                                           const QString& left) const
{
    // The remaining placeholders in one pass, so that no data is read as one.
    return QString(OCR_FOOTER_ROW).replace(QStringLiteral("%1"), style).arg(label, ocrMoney(amount), left);
}

QString KXBillRendererOCR::footerRowAsHtml(const KXBillRendererTextResource& label, const KXMoney& amount,
                                           const QString& style, const QString& left) const
{
    return footerRowAsHtml(label.text(), amount, style, left);
}

QString KXBillRendererOCR::renderOrderFooterAsHtml(const KXOCRBill& bill) const
{
    using Text = KXBillRendererTextResource;
    QStringList rows;
    if (bill.paymentFee().hasPrice())
        rows << footerRowAsHtml(Text(Text::PAYMENT_FEE), bill.paymentFee());
    if (bill.shipmentFee().hasPrice())
        rows << footerRowAsHtml(Text(Text::SHIPMENT_FEE), bill.shipmentFee());
    // The transfer fee has no price check, unlike the other fees, so its row is present in every
    // footer.
    rows << footerRowAsHtml(Text(Text::TRANSFER_FEE), bill.transferFee());
    if (bill.expressFee().hasPrice())
        rows << footerRowAsHtml(Text(Text::EXPRESS_FEE), bill.expressFee());
    // Coupons are shown as deductions, so a value of 5 appears as -5. The code is escaped because
    // it ends up in HTML, and trimmed() removes the space left behind by an empty code.
    for (const KXOCRBillCoupon& coupon : bill.coupons().filterDefective())
        rows << footerRowAsHtml(tr("%1 %2").arg(Text(Text::COUPON_VALUE).text(), coupon.codeInQuotes().toHtmlEscaped()).trimmed(),
                                -coupon.value());
    // The subtotal is shown only if at least one tax row follows it.
    if (bill.salesTaxIsValid() || bill.provincialSalesTaxIsValid())
        rows << footerRowAsHtml(Text(Text::SUBTOTAL), bill.subTotalValue(), OCR_SUBTOTAL_STYLE);
    if (bill.salesTaxIsValid())
        rows << footerRowAsHtml(Text(Text::SALES_TAX), bill.salesTaxValue());
    if (bill.provincialSalesTaxIsValid())
        rows << footerRowAsHtml(Text(Text::PROV_SALES_TAX), bill.provincialSalesTax());
    // Read from the cart at this moment, not from the stored result, so a changed express choice
    // affects the date hint at once.
    const int expressType = static_cast<int>(KXOrderGroup::instance()->expressType(bill.shippingGroupId()).value());
    rows << footerRowAsHtml(Text(Text::BILLSUM), bill.totalSumValue(), OCR_BILLSUM_STYLE,
                            createShippingDateHint(bill.shippingDate(expressType)));
    return rows.join(QLatin1Char('\n'));
}

// Compares two positions directly and builds their keys on each call. If the arguments are swapped
// and the cart finds the project, both keys share time and id, and the slipcase flag makes the
// answer false.
bool KXBillRendererOCR::ocrBillPositionLessThan(const KXOCRBillPosition& left, const KXOCRBillPosition& right)
{
    const KXOrderGroup* cart = KXOrderGroup::instance();
    const KXOrderItem* leftItem = cart->findOrderItemForPositionId(left.orderPositionId());
    const KXOrderItem* rightItem = cart->findOrderItemForPositionId(right.orderPositionId());
    // A project directly before the slipcase bound to it; identifiers of
    // positions without a project never match.
    if (leftItem && rightItem && leftItem->projectIdentifier().isValid()
        && leftItem->projectIdentifier() == rightItem->bundledProjectIdentifier())
        return !leftItem->hasArticleClass(KXBillRenderer::SLIPCASE_CLASS);
    return ocrPositionKey(left) < ocrPositionKey(right);
}
