/*
 * Keeps one payment type per pair of input source and delivery type, read and written under the
 * same key.
 */
#include "KXAPMSettings.h"

namespace {
QString paymentKey(const KXOrderSource& source)
{
    // Input source 2 with delivery type 1 gives lastPayment_2_1.
    return QStringLiteral("lastPayment_%1_%2").arg(source.inputSource()).arg(source.deliveryType());
}
}

KXPaymentMethod KXAPMSettings::lastSelectedPayment(const KXOrderSource& source)
{
    return KXPaymentMethod(KXSettings(QStringLiteral("APM")).value(paymentKey(source), -1).toInt());
}

void KXAPMSettings::setLastSelectedPayment(const KXOrderSource& source, const KXPaymentMethod& method)
{
    KXSettings(QStringLiteral("APM")).writeEntry(paymentKey(source), method.paymentType(), true);
}
