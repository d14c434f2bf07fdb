#pragma once

#include <QImage>
#include <QString>

class KXPaymentMethod;

// The picture that stands for a payment method on the order confirmation:
// the shop's own logo of the method when its file can be read, otherwise the
// picture bundled with the program, so that no page shows a broken image.
class KXPaymentLogo
{
public:
    static QImage image(const KXPaymentMethod& method);
    // The picture as an image address that needs no file beside the page
    // (a data address), usable by the web view and the plain text browser.
    static QString imageSource(const KXPaymentMethod& method);
};
