/*
 * Redeems coupon codes against the scenario's coupons and describes single codes, keeping no state
 * of its own. A redemption walks the codes in order and collects the accepted ones; a failing code
 * ends it with an error on the answer, while the codes accepted so far are still returned. The
 * caller therefore learns of a failure from the answer, not from the list. The check shares the
 * lookup of a coupon's terms but only reports them, without measuring a cart against them.
 */
#include "KXLoopbackCoupons.h"

namespace {
enum CouponError { DUPLICATE = 64, TOO_MANY = 65, UNKNOWN = 66, MINIMUM_QUANTITY = 71, MINIMUM_VALUE = 73,
                   NOT_VALID_FOR_PRODUCTS = 74 };
}

// A code without terms of its own gets a default Coupon that carries just the code. Callers test
// couponCodes first, since an unknown code would get such a default too.
KXLoopbackScenario::Coupon KXLoopbackCoupons::coupon(const QString& code, const KXLoopbackScenario& scenario)
{
    KXLoopbackScenario::Coupon plain;
    plain.code = code;
    return scenario.coupons.value(code, plain);
}

QList<KXLoopbackCoupons::Redeemed> KXLoopbackCoupons::redeem(const QStringList& codes,
                                                            const QHash<int, int>& quantities, qint64 cartCents,
                                                            const KXLoopbackScenario& scenario,
                                                            KXLoopbackAnswer* answer)
{
    QList<Redeemed> redeemed;
    QStringList seen;
    for (const QString& code : codes) {
        // Returns a copy of what was redeemed so far, so that each refusal below can set the error
        // and leave in one statement.
        const auto fail = [&](int error, const QString& message) {
            answer->setError(error, 0, message, code);
            return redeemed;
        };
        if (seen.contains(code))
            return fail(DUPLICATE, QStringLiteral("Der Gutschein „%1“ wurde bereits eingegeben.").arg(code));
        seen << code;
        if (!scenario.couponCodes.contains(code))
            return fail(UNKNOWN, QStringLiteral("Der Gutschein ist ungültig."));
        // A limit of 0 or less means no limit. With a limit of 2 the third code fails, as two are
        // redeemed by then.
        if (scenario.maxCoupons > 0 && redeemed.size() >= scenario.maxCoupons)
            return fail(TOO_MANY,
                        QStringLiteral("Pro Bestellung können höchstens %1 Gutscheine eingelöst werden.")
                            .arg(scenario.maxCoupons));
        const KXLoopbackScenario::Coupon known = coupon(code, scenario);
        // Measured against the whole cart value: the coupons redeemed before are not deducted. A
        // cart of exactly the minimum passes.
        if (cartCents < known.minimumValueCents)
            return fail(MINIMUM_VALUE, QStringLiteral("Der Mindestbestellwert von %1 wurde nicht erreicht.")
                                           .arg(KXLoopbackScenario::moneyText(known.minimumValueCents)));
        // Counts the copies the coupon is valid for. With 2 of article 1001 and 3 of 1002 ordered,
        // a coupon for 1001 counts 2, and one without article ids counts 5.
        int copies = 0;
        for (auto ordered = quantities.cbegin(); ordered != quantities.cend(); ++ordered) {
            if (known.articleIds.isEmpty() || known.articleIds.contains(ordered.key()))
                copies += ordered.value();
        }
        // Tested before the minimum quantity, which would otherwise report a cart without a
        // fitting product as one with too few copies.
        if (copies == 0)
            return fail(NOT_VALID_FOR_PRODUCTS, QStringLiteral("Der Gutschein gilt nicht für die bestellten Produkte."));
        if (copies < known.minimumQuantity)
            return fail(MINIMUM_QUANTITY, QStringLiteral("Die Mindestbestellmenge von %1 Stück wurde nicht erreicht.")
                                              .arg(known.minimumQuantity));
        redeemed << Redeemed{code, known.valueCents, known.articleIds};
    }
    return redeemed;
}

KXLoopbackAnswer KXLoopbackCoupons::check(const QDomElement& request, const KXLoopbackScenario& scenario)
{
    KXLoopbackAnswer answer(request.tagName());
    const QString code = request.firstChildElement(QStringLiteral("coupon_code")).text().trimmed();
    if (!scenario.couponCodes.contains(code)) {
        answer.setError(UNKNOWN, 0, QStringLiteral("Der Gutschein ist ungültig."), code);
        return answer;
    }
    const KXLoopbackScenario::Coupon known = coupon(code, scenario);
    QDomElement element = answer.addContentElement(QStringLiteral("coupon"));
    element.setAttribute(QStringLiteral("code"), code);
    element.setAttribute(QStringLiteral("min_value"), KXLoopbackScenario::moneyText(known.minimumValueCents));
    element.setAttribute(QStringLiteral("min_quantity"), known.minimumQuantity);
    // A coupon valid for every product has no ids here, so its element stays without article
    // children.
    for (int articleId : known.articleIds) {
        QDomElement article = element.ownerDocument().createElement(QStringLiteral("article"));
        article.setAttribute(QStringLiteral("id"), articleId);
        element.appendChild(article);
    }
    return answer;
}
