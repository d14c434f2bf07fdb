#pragma once

#include "KXMoney.h"

#include <QString>

// One product of an order the order server lists: its title, count, unit
// price and total.
class KXOPSOrderPosition
{
public:
    KXOPSOrderPosition() = default;
    KXOPSOrderPosition(const QString& title, int quantity, const KXMoney& price, const KXMoney& totalPrice)
        : myTitle(title), myQuantity(quantity), myPrice(price), myTotalPrice(totalPrice)
    {
    }

    QString title() const { return myTitle; }
    int quantity() const { return myQuantity; }
    KXMoney price() const { return myPrice; }
    KXMoney totalPrice() const { return myTotalPrice; }

private:
    QString myTitle;
    int myQuantity = 0;
    KXMoney myPrice;
    KXMoney myTotalPrice;
};
