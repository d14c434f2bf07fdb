#pragma once

#include "KXBillRendererOCR.h"
#include "KXOCRBillPosition.h"
#include "KXOrderPositionWidget.h"

// The read-only row of the order summary: prices and amount of one
// position of the order server's bill, no buttons.
class KXOrderPositionWidgetOrderSummary : public KXOrderPositionWidget
{
    Q_OBJECT

public:
    KXOrderPositionWidgetOrderSummary(QWidget* parent, KXOrderItem* item, const KXOCRBillPosition& position);

    QString createAmountString() const { return myRenderer.createAmountString(myPosition); }

protected:
    QWidget* createProductAmountWidget() override;
    QString createNameString() const override;
    QString createUnitPriceString() const override;
    QString createTotalPriceString() const override;
    QString createDescriptionString() const override;
    QString createPartsDescriptionString() const override;

private:
    KXOCRBillPosition myPosition;
    KXBillRendererOCR myRenderer;
};
