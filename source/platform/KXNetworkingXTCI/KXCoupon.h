/*
 * Carries a coupon code together with its conditions, which start out empty and are filled in
 * through the setters once an answer has been read.
 */
#pragma once

#include "KXMoney.h"

#include <QList>
#include <QString>

// A coupon as the order server described it.
class KXCoupon
{
public:
    KXCoupon() = default;
    explicit KXCoupon(const QString& code) : myCode(code) {}

    QString code() const { return myCode; }
    QString codeInQuotes() const { return QStringLiteral("„%1“").arg(myCode); }
    KXMoney minimumSpentValue() const { return myMinimumSpentValue; }
    void setMinimumSpentValue(const KXMoney& value) { myMinimumSpentValue = value; }
    int minimumQuantity() const { return myMinimumQuantity; }
    void setMinimumQuantity(int quantity) { myMinimumQuantity = quantity; }
    QList<int> articleIds() const { return myArticleIds; }
    void setArticleIds(const QList<int>& ids) { myArticleIds = ids; }

private:
    QString myCode;
    KXMoney myMinimumSpentValue;
    // Stays 0 until set, so 0 can't be told apart from a minimum that was never given.
    int myMinimumQuantity = 0;
    QList<int> myArticleIds;
};
