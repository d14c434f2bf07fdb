#pragma once

#include "KXLoopbackAnswer.h"
#include "KXLoopbackScenario.h"

#include <QHash>
#include <QList>
#include <QStringList>

// The coupons of the loopback order server. A calculation redeems the
// requested codes in order; the first one that cannot be redeemed stops
// the redemption with its error, naming the code (the bills stay):
// 64 the code came twice, 66 unknown, 65 more than "max_coupons", 73 the
// cart is below the minimum order value, 74 no ordered product is one the
// coupon is valid for, 71 fewer copies of them than the minimum quantity.
// "couponcheck_request" describes one code: <coupon_code>X</coupon_code>
// is answered with <coupon code="X" min_value="20.00" min_quantity="2">
// and an <article id="1001"/> per product it is valid for (66 unknown).
class KXLoopbackCoupons
{
public:
    struct Redeemed
    {
        QString code;
        qint64 valueCents = 0;
        // Empty: the coupon is valid for every product.
        QList<int> articleIds;
    };

    // quantities: ordered copies per article id; cartCents: the cart's value.
    static QList<Redeemed> redeem(const QStringList& codes, const QHash<int, int>& quantities, qint64 cartCents,
                                  const KXLoopbackScenario& scenario, KXLoopbackAnswer* answer);
    static KXLoopbackAnswer check(const QDomElement& request, const KXLoopbackScenario& scenario);

private:
    static KXLoopbackScenario::Coupon coupon(const QString& code, const KXLoopbackScenario& scenario);
};
