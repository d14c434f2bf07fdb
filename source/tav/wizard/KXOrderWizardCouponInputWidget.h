#pragma once

#include <QString>

// The coupon entry of the order wizard.
class KXOrderWizardCouponInputWidget
{
public:
    // Link target in the coupon hint that opens the coupon input.
    static const QString SHOW_COUPON_INPUT_LINK;
};
