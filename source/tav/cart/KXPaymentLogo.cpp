/*
 * Loads the logo of a payment method, with a bundled picture as fallback, and packs it as PNG into
 * a data address built in memory.
 */
#include "KXPaymentLogo.h"

#include "KXPaymentMethod.h"

#include <QBuffer>
#include <QByteArray>

namespace {
const QString BUNDLED_PAYMENT_PICTURE = QStringLiteral(":/cart/payment.png");
// Wide enough to recognise, small beside the payment text.
constexpr int LOGO_WIDTH = 120;
} // namespace

QImage KXPaymentLogo::image(const KXPaymentMethod& method)
{
    const QImage own(method.iconFilename());
    return own.isNull() ? QImage(BUNDLED_PAYMENT_PICTURE) : own;
}

QString KXPaymentLogo::imageSource(const KXPaymentMethod& method)
{
    QImage logo = image(method);
    // Logos are only ever shrunk: one 240 wide and 80 high becomes 120 by 40, one 90 wide stays as
    // it is.
    if (logo.width() > LOGO_WIDTH)
        logo = logo.scaledToWidth(LOGO_WIDTH, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // If neither picture loads or encoding fails, the caller gets an empty string.
    if (logo.isNull() || !logo.save(&buffer, "PNG"))
        return QString();
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}
