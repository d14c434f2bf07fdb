#pragma once

#include "KXLoopbackAnswer.h"

class KXLoopbackScenario;

// Prices an "orderfamilycalculation_request" from the bundled catalogue:
// one bill per shipping group of the positions' articles (in group order),
// each position keyed by its "pos", with the scenario's express types.
// A position's "supplement" parts come back as its "part" children with
// their unit prices; the position's sum holds them for each copy.
// A coupon code the scenario does not know is rejected (error 71 naming
// it) while the bills are still given.
class KXLoopbackCalculation
{
public:
    static KXLoopbackAnswer answer(const QDomElement& request, const KXLoopbackScenario& scenario);
};
