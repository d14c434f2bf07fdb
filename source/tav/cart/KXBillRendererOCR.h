#pragma once

#include "KXBillRenderer.h"
#include "KXBillRendererTextResource.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderItemList.h"

#include <QStringList>

class KXItemPrintFun;

// Renders the order server's calculation result: the texts of an order
// summary row and the HTML rows (header, positions, footer) of a bill in a
// four-column table that the caller frames. A renderer is a snapshot of
// the cart's result at its creation.
class KXBillRendererOCR : public KXBillRenderer
{
    Q_OBJECT

public:
    KXBillRendererOCR();

    KXOCRBill bill(const KXShippingGroupId& group) const { return myResult.bill(group); }
    KXAPMStatus apmStatus() const { return myResult.apmStatus(); }

    QString createNameString(const KXOCRBillPosition& position, const KXOrderItem* item) const;
    QString createAmountString(const KXOCRBillPosition& position) const;
    QString createTotalPriceString(const KXOCRBillPosition& position) const;
    KXMoney calculateUnitPrice(const KXOCRBillPosition& position) const { return position.subTotalPrice(); }
    KXMoney calculateNonOfferPrice(const KXOCRBillPosition& position) const;
    QString createUnitPriceString(const KXOCRBillPosition& position) const;
    QString createPartsDescriptionString(const KXOCRBillPosition& position, const KXOrderItem* item) const
    {
        return createAddOnsDescriptionString(position, item);
    }
    QString createAddOnsDescriptionString(const KXOCRBillPosition& position, const KXOrderItem* item) const;
    using KXBillRenderer::describeProduct;
    QStringList describeProduct(const KXOCRBillPosition& position, const KXItemPrintFun* projectItem) const;
    QStringList describeDiscountModel(const KXOCRBillPosition& position) const;
    QStringList describeAddOns(const KXOCRBillPosition& position, const KXItemPrintFun* projectItem) const;
    KXOCRBillPositionPartList orderParts(const KXOCRBillPosition& position) const;
    KXOrderItemList findOrderItems(const KXOCRBillPosition& position) const;

    QStringList renderHeaderAsHtml() const;
    // Empty when no cart position belongs to the bill position.
    QString renderPositionAsHtml(const KXOCRBillPosition& position) const;
    QStringList renderPositionsAsHtml(const KXOCRBill& bill) const;
    QString renderShippingGroupAsHtml(const KXOCRBill& bill) const;
    QString footerRowAsHtml(const QString& label, const KXMoney& amount, const QString& style = QString(),
                            const QString& left = QString()) const;
    QString footerRowAsHtml(const KXBillRendererTextResource& label, const KXMoney& amount,
                            const QString& style = QString(), const QString& left = QString()) const;
    QString renderOrderFooterAsHtml(const KXOCRBill& bill) const;

    // Latest added first; a slipcase right behind its project.
    static bool ocrBillPositionLessThan(const KXOCRBillPosition& left, const KXOCRBillPosition& right);

private:
    // The article is priced as a photo base package for the result's order source.
    bool isFotoBasePackageArticle(int articleId) const;
    KXOrderCalculationResult myResult;
};
