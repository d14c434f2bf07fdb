/*
 * Turns a list of past orders into one HTML page with a single table. render writes the frame and
 * the column titles, then appends for each order the rows from renderOrder, which joins the
 * order's own row, its product table and a separator. Products and fees go through the same row
 * template, and amounts pass through one formatting helper, so they look alike. The methods keep
 * no state; their results depend on the order passed in, the text resources and the article data.
 */
#include "KXOrderRendererLastOrders.h"

#include "KXArticle.h"
#include "KXBillRendererTextResource.h"

#include <QLocale>

namespace {

// The one place that formats amounts for this page; a change here affects order totals, unit
// prices, fees and coupons alike.
QString lastOrdersMoney(const KXMoney& amount) { return amount.fullText(true, true, false); }

QString lastOrdersBillText(KXBillRendererTextResource::KXBillRendererTextResourceType type)
{
    return KXBillRendererTextResource(type).text(-1);
}

// Takes title, quantity, unit price and total. It fills seven columns, the title taking two, and
// the product header and coupon row must be kept to the same grid.
const QString LAST_ORDERS_PRODUCT_ROW = QStringLiteral(
    "<tr><td></td><td colspan=\"2\">%1</td><td>%2</td><td>%3</td><td></td><td>%4</td></tr>");

} // namespace

QString KXOrderRendererLastOrders::render(const KXOPSOrderList& orders) const
{
    QStringList page{QStringLiteral("<html>"),
                     QStringLiteral("<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /></head>"),
                     QStringLiteral("<body>"), QStringLiteral("<table cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">"),
                     renderTableHeader()};
    // With no orders the page still has its header row.
    for (const KXOPSOrder& order : orders)
        page << renderOrder(order);
    page << QStringLiteral("</table></body></html>");
    return page.join(QLatin1Char('\n'));
}

QString KXOrderRendererLastOrders::renderTableHeader() const
{
    return QStringLiteral("<tr><th style=\"text-align:left;\" colspan=\"2\">%1</th><th style=\"text-align:left;\">%2</th>"
                          "<th style=\"text-align:left;\" colspan=\"2\">%3</th><th style=\"text-align:left;\">%4</th></tr>")
        .arg(lastOrdersBillText(KXBillRendererTextResource::ORDER_NUMBER), tr("Datum"),
             lastOrdersBillText(KXBillRendererTextResource::ORDER_VALUE), tr("Status"));
}

QString KXOrderRendererLastOrders::renderOrderRow(const KXOPSOrder& order) const
{
    // The program speaks German whatever the system's language.
    const QLocale german(QLocale::German, QLocale::Germany);
    return QStringLiteral("<tr><td colspan=\"2\">%1</td><td>%2</td><td colspan=\"2\">%3</td><td>%4</td></tr>")
        .arg(order.orderId().toHtmlEscaped(), german.toString(order.timestamp(), QLocale::ShortFormat),
             lastOrdersMoney(order.billSum()), order.humanReadableStatus().toHtmlEscaped());
}

QString KXOrderRendererLastOrders::renderProductTableHeader() const
{
    return QStringLiteral("<tr><th></th><th style=\"text-align:left;\" colspan=\"2\">%1</th><th style=\"text-align:left;\">%2</th>"
                          "<th style=\"text-align:left;\">%3</th><th></th><th style=\"text-align:left;\">%4</th></tr>")
        .arg(lastOrdersBillText(KXBillRendererTextResource::PRODUCT_HEADER), lastOrdersBillText(KXBillRendererTextResource::AMOUNT_HEADER),
             lastOrdersBillText(KXBillRendererTextResource::UNITPRICE_HEADER), lastOrdersBillText(KXBillRendererTextResource::PRICE));
}

QString KXOrderRendererLastOrders::renderProductRow(const KXOPSOrderPosition& position) const
{
    // All values go into one arg() call, so a title containing "%2" stays as it is and is not
    // taken for a placeholder. The title is escaped because it is data, not markup.
    return LAST_ORDERS_PRODUCT_ROW.arg(position.title().toHtmlEscaped(), QString::number(position.quantity()),
                           lastOrdersMoney(position.price()), lastOrdersMoney(position.totalPrice()));
}

QString KXOrderRendererLastOrders::renderArticleRow(int articleId, const KXMoney& fee) const
{
    if (fee.isNull())
        return QString();
    const QString name = KXArticle::createFromArticleId(articleId).editorName();
    // A fee counts as one piece, so the same amount stands as unit price and as total.
    return LAST_ORDERS_PRODUCT_ROW.arg(name.toHtmlEscaped(), QStringLiteral("1"), lastOrdersMoney(fee), lastOrdersMoney(fee));
}

QString KXOrderRendererLastOrders::renderCouponRow(const KXOPSOrder& order) const
{
    // A sum of zero gives no row. The minus sign comes from the template, so the sum itself is
    // passed as a positive amount.
    if (!(order.couponSum() > KXMoney(0)))
        return QString();
    return QStringLiteral("<tr><td></td><td colspan=\"2\">%1</td><td></td><td></td><td></td><td>- %2</td></tr>")
        .arg(lastOrdersBillText(KXBillRendererTextResource::COUPON_VALUE), lastOrdersMoney(order.couponSum()));
}

QStringList KXOrderRendererLastOrders::renderProductTable(const KXOPSOrder& order) const
{
    QStringList rows{renderProductTableHeader()};
    for (const KXOPSOrderPosition& position : order.positions())
        rows << renderProductRow(position);
    // Fees follow the products in a fixed order, with the coupon last. A fee that does not apply
    // leaves an empty string, which becomes only a blank line in the page source.
    rows << renderArticleRow(order.transferFeeId(), order.transferFee())
         << renderArticleRow(order.expressFeeId(), order.expressFee())
         << renderArticleRow(order.paymethodFeeId(), order.paymethodFee())
         << renderArticleRow(order.shipmentMethodFeeId(), order.shipmentMethodFee()) << renderCouponRow(order);
    return rows;
}

QStringList KXOrderRendererLastOrders::renderOrder(const KXOPSOrder& order) const
{
    return QStringList{renderOrderRow(order)} + renderProductTable(order)
           + QStringList{QStringLiteral("<tr><td colspan=\"6\"></td></tr>")};
}
