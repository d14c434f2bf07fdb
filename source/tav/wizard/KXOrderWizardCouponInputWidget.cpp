#include "KXOrderWizardCouponInputWidget.h"

const QString KXOrderWizardCouponInputWidget::SHOW_COUPON_INPUT_LINK = QStringLiteral("showCouponInput");
