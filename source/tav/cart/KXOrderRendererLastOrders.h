#pragma once

#include "KXMoney.h"
#include "KXOPSOrderList.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The customer's last orders as one HTML page with one table: a header
// row, then per order its row, its products with fees and coupon, and an
// empty separator row. Titles, ids and status are data and stay text.
class KXOrderRendererLastOrders : public QObject
{
    Q_OBJECT

public:
    QString render(const KXOPSOrderList& orders) const;
    QString renderTableHeader() const;
    QString renderOrderRow(const KXOPSOrder& order) const;
    QString renderProductTableHeader() const;
    QString renderProductRow(const KXOPSOrderPosition& position) const;
    // Empty for a fee that is null.
    QString renderArticleRow(int articleId, const KXMoney& fee) const;
    // Empty unless the coupons took something off.
    QString renderCouponRow(const KXOPSOrder& order) const;
    QStringList renderProductTable(const KXOPSOrder& order) const;
    QStringList renderOrder(const KXOPSOrder& order) const;
};
