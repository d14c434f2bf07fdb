#pragma once

#include "KXLoopbackAnswer.h"

class KXLoopbackScenario;

// Prices an "orderfamilycalculation_request" from the bundled catalogue:
// one bill per shipping group of the positions' articles (in group order),
// each position keyed by its "pos", with the scenario's express types.
// A position's "supplement" parts come back as its "part" children with
// their unit prices; the position's sum holds them for each copy.
// With the scenario's combined transfer (and transfer model 2 offered)
// all positions share one bill of the null group that carries the transfer
// fee. The requested coupons are redeemed as KXLoopbackCoupons says; each
// redeemed one becomes a "coupon" child of the first bill with a product
// it is valid for and is taken off that bill's total. A coupon that cannot
// be redeemed is an error naming it while the bills are still given. The
// scenario's risky cart sets risky_cart="1" on the content.
class KXLoopbackCalculation
{
public:
    static KXLoopbackAnswer answer(const QDomElement& request, const KXLoopbackScenario& scenario);
};
