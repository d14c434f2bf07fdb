#pragma once

#include "KXBillRendererTextResource.h"
#include "KXExpressType.h"
#include "KXMoney.h"
#include "KXOCRBill.h"
#include "KXShippingGroupId.h"

#include <QString>

class QFrame;
class QGridLayout;
class QVBoxLayout;
class QWidget;

// The widget pieces that the cart and the order summary share: price rows
// in a grid, separator lines, the header of a shipping group with the
// column headers and its footer with fees, coupons, taxes and the sum.
// Every widget made here gets a Qt parent.
class KXOrderRendererWidget
{
public:
    // A price row at (row, 1) and (row, 2); an amount without price only when always.
    void renderPrice(QWidget* parent, QGridLayout* grid, int row, const QString& text, const KXMoney& amount,
                     bool always, const QString& name, const QString& style = QString()) const;
    void renderPrice(QWidget* parent, QGridLayout* grid, int row, const KXBillRendererTextResource& text,
                     const KXMoney& amount, bool always, const QString& style = QString()) const;
    static QFrame* createHLine(QWidget* parent);
    void renderHLine(QWidget* parent, QGridLayout* grid, int row) const;
    void renderShippingGroupHeader(QWidget* parent, QVBoxLayout* layout, const KXShippingGroupId& id) const;
    QWidget* renderShippingGroupFooter(QWidget* parent, const KXMoney& transfer, const KXMoney& total,
                                       const KXBillRendererTextResource& sum, const KXExpressType& express,
                                       const KXOCRBill& bill, bool combined) const;
};
