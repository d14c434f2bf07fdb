/*
 * Supplies the parts that the order pages share: price lines, separator lines, and the header and
 * footer of a shipping group. Prices go into a grid whose column 1 holds the text and column 2 the
 * amount, leaving column 0 for spare width and the shipping date hint. The footer is composed of
 * renderPrice calls in a fixed order, with the caller supplying transfer, total and the sum's
 * text, and the bill everything else. Looks are chosen through the "cssstyle" property on the
 * widgets.
 */
#include "KXOrderRendererWidget.h"

#include "KXAPMShippingGroupManager.h"
#include "KXBillRenderer.h"
#include "KXSquish.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const char* const RENDERER_CSS_STYLE = "cssstyle";

QLabel* rendererStyledLabel(QWidget* parent, const QString& text, const char* style)
{
    auto* label = new QLabel(text, parent);
    // Names and codes are data: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setProperty(RENDERER_CSS_STYLE, QString::fromLatin1(style));
    return label;
}

} // namespace

// An amount without a price is dropped unless always is set, and this happens before any label is
// created. The grid row then stays empty and takes up no content, so callers can assign row
// numbers without knowing which lines will appear.
void KXOrderRendererWidget::renderPrice(QWidget* parent, QGridLayout* grid, int row, const QString& text,
                                        const KXMoney& amount, bool always, const QString& name,
                                        const QString& style) const
{
    if (!amount.hasPrice() && !always)
        return;
    const QString rowStyle = style.isEmpty() ? QStringLiteral("ShoppingCartTransfer") : style;
    auto* textLabel = new QLabel(text, parent);
    auto* priceLabel = new QLabel(amount.fullText(true, false, false), parent);
    for (QLabel* label : {textLabel, priceLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setProperty(RENDERER_CSS_STYLE, rowStyle);
    }
    // Both names derive from one base, so "x" gives "x_textLabel" and "x_priceLabel".
    KXSquish::setObjectName(textLabel, QStringLiteral("%1_textLabel").arg(name));
    KXSquish::setObjectName(priceLabel, QStringLiteral("%1_priceLabel").arg(name));
    grid->addWidget(textLabel, row, 1, 1, 1, Qt::AlignRight);
    grid->addWidget(priceLabel, row, 2, 1, 1, Qt::AlignRight);
}

void KXOrderRendererWidget::renderPrice(QWidget* parent, QGridLayout* grid, int row,
                                        const KXBillRendererTextResource& text, const KXMoney& amount, bool always,
                                        const QString& style) const
{
    renderPrice(parent, grid, row, text.text(-1), amount, always, text.objectName(), style);
}

QFrame* KXOrderRendererWidget::createHLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setProperty(RENDERER_CSS_STYLE, QStringLiteral("OrderDisplayHLine"));
    return line;
}

void KXOrderRendererWidget::renderHLine(QWidget* parent, QGridLayout* grid, int row) const
{
    // Spans the text and amount columns; column 0 stays free.
    grid->addWidget(createHLine(parent), row, 1, 1, 2);
}

void KXOrderRendererWidget::renderShippingGroupHeader(QWidget* parent, QVBoxLayout* layout,
                                                      const KXShippingGroupId& id) const
{
    const KXAPMShippingGroupManager* groups = KXAPMShippingGroupManager::instance();
    auto* header = new QFrame(parent);
    header->setProperty(RENDERER_CSS_STYLE, QStringLiteral("ShippingGroupHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    // An unknown group just loses its name label; the stretch still pushes the column titles to
    // the right.
    if (groups->hasShippingGroup(id)) {
        QLabel* name = rendererStyledLabel(header, groups->shippingGroupName(id), "ShippingGroupNameLabel");
        KXSquish::setObjectName(name, QStringLiteral("ShippingGroupNameLabel"));
        row->addWidget(name, 0, Qt::AlignBaseline);
    }
    row->addStretch(10);
    struct Column
    {
        KXBillRendererTextResource::KXBillRendererTextResourceType type;
        int width;
        const char* style;
        Qt::Alignment alignment;
    };
    // As wide as the columns of the position rows.
    const Column columns[] = {
        {KXBillRendererTextResource::UNITPRICE_HEADER, 80, "OrderDisplayHeaderUnitPrice", Qt::AlignRight},
        {KXBillRendererTextResource::AMOUNT_HEADER, 70, "OrderDisplayHeaderAmount", Qt::AlignHCenter},
        {KXBillRendererTextResource::TOTAL_HEADER, 80, "OrderDisplayHeaderTotalPrice", Qt::AlignRight},
    };
    for (const Column& column : columns) {
        QLabel* label = rendererStyledLabel(header, KXBillRendererTextResource(column.type).text(-1), column.style);
        label->setMinimumWidth(column.width);
        row->addWidget(label, 0, column.alignment | Qt::AlignBaseline);
    }
    layout->addWidget(header);
    layout->addWidget(createHLine(parent));
}

QWidget* KXOrderRendererWidget::renderShippingGroupFooter(QWidget* parent, const KXMoney& transfer,
                                                          const KXMoney& total, const KXBillRendererTextResource& sum,
                                                          const KXExpressType& express, const KXOCRBill& bill,
                                                          bool combined) const
{
    using Text = KXBillRendererTextResource;
    auto* footer = new QWidget(parent);
    footer->setProperty(RENDERER_CSS_STYLE, QStringLiteral("ShoppingCartSumWidget"));
    auto* grid = new QGridLayout(footer);
    const int margin = footer->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, footer);
    // With a style margin of 8, a combined footer gets 8, 8, 16, 8 (left, top, right, bottom) and
    // a single group's footer 0, 8, 8, 8.
    if (combined)
        grid->setContentsMargins(margin, margin, 2 * margin, margin);
    else
        grid->setContentsMargins(0, margin, margin, margin);

    renderPrice(footer, grid, 0, Text(Text::PAYMENT_FEE), bill.paymentFee(), false);
    renderPrice(footer, grid, 1, Text(Text::SHIPMENT_FEE), bill.shipmentFee(), false);
    // The one fee that is drawn even without a price; the cart page relies on this when it passes
    // an empty transfer.
    renderPrice(footer, grid, 2, Text(Text::TRANSFER_FEE), transfer, true);
    renderPrice(footer, grid, 3, Text(Text::EXPRESS_FEE), bill.expressFee(), false);
    // Rows from here on depend on the bill. Two coupons take rows 4 and 5; with a valid tax the
    // separator follows in 6, the subtotal in 7, the taxes in 8 and 9 and the sum in 10. Without
    // coupons and taxes the sum lands in row 6.
    int row = 4;
    const Text coupon(Text::COUPON_VALUE);
    for (const KXOCRBillCoupon& entry : bill.coupons().filterDefective()) {
        const QString text = QCoreApplication::translate("KXOrderRendererWidget", "%1 %2")
                                 .arg(coupon.text(-1), entry.codeInQuotes());
        // The value is negated for display, so a coupon of 5 reads as minus 5. All coupon lines
        // share the same object names.
        renderPrice(footer, grid, row++, text, -entry.value(), true, coupon.objectName());
    }
    if (bill.salesTaxIsValid() || bill.provincialSalesTaxIsValid()) {
        renderHLine(footer, grid, row++);
        renderPrice(footer, grid, row++, Text(Text::SUBTOTAL), bill.subTotalValue(), true);
    }
    // Validity is passed as the always flag, so a valid tax of zero still gets its line.
    renderPrice(footer, grid, row, Text(Text::SALES_TAX), bill.salesTaxValue(), bill.salesTaxIsValid());
    renderPrice(footer, grid, row + 1, Text(Text::PROV_SALES_TAX), bill.provincialSalesTax(),
                bill.provincialSalesTaxIsValid());
    // As sum is a text resource, the second overload is called, which takes the last argument as
    // the style and not as an object name.
    renderPrice(footer, grid, row + 2, sum, total, true, QStringLiteral("sum_label"));
    QLabel* hint = rendererStyledLabel(footer, KXBillRenderer::createShippingDateHint(bill.shippingDate(int(express.value()))),
                               "ShoppingCartTransfer");
    // Shares the row of the sum, at its left edge; any new line above has to move both together.
    grid->addWidget(hint, row + 2, 0, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(0, 10);
    return footer;
}
