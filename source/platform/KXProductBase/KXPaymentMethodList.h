#pragma once

#include "KXPaymentMethod.h"

#include <QList>

// The payment methods an account offers for an order source, in the order
// they are shown.
class KXPaymentMethodList : public QList<KXPaymentMethod>
{
public:
    using QList<KXPaymentMethod>::QList;
    KXPaymentMethodList(const QList<KXPaymentMethod>& methods) : QList<KXPaymentMethod>(methods) {}

    // The listed method of that payment type; none (-1) when not listed.
    KXPaymentMethod paymentMethod(int paymentType) const
    {
        return contains(KXPaymentMethod(paymentType)) ? KXPaymentMethod(paymentType) : KXPaymentMethod();
    }
};
