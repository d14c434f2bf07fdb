/*
 * Keeps the id of an area's mask, stores it together with the clipart that frames it, and cuts
 * pictures to the mask's shape. Only the id is held; applyMask looks up the mask's picture in
 * KXDecorationRegistry each time it runs.
 */
#include "KXAreaMaskable.h"

#include "KXDecorationRegistry.h"

#include <QDomDocument>

void KXAreaMaskable::setMask(const KXDesignElementID& mask)
{
    changeMember(&KXAreaMaskable::myMask, mask);
}

void KXAreaMaskable::writeMaskAndFrame(QDomElement& area) const
{
    if (myMask.isValid()) {
        QDomElement element = area.ownerDocument().createElement(QStringLiteral("mask"));
        element.setAttribute(QStringLiteral("id"), myMask.toString());
        area.appendChild(element);
    }
    writeClipart(area);
}

void KXAreaMaskable::readMaskAndFrame(const QDomElement& area)
{
    const QDomElement element = area.firstChildElement(QStringLiteral("mask"));
    setMask(KXDesignElementID(element.attribute(QStringLiteral("id"))));
    readClipart(area);
}

void KXAreaMaskable::applyMask(QImage& image, bool, bool) const
{
    if (image.isNull() || !hasMask())
        return;
    const KXDecorationMask* decoration = KXDecorationRegistry::instance()->mask(myMask);
    if (!decoration)
        return;
    // The picture's alpha is the shape; it covers the whole image.
    const QImage shape = QImage(decoration->filePath())
                             .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    // An unreadable file gives a null image that stays null through scaling and conversion, so one
    // check after the chain is enough.
    if (shape.isNull())
        return;
    // The loop reads and writes rows as QRgb, which needs 32 bits a pixel. This format also keeps
    // alpha apart from the colours, so the colours need no change.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* mask = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        // Multiplying keeps transparency the image already had: alpha 200 under a mask of 128
        // becomes 200 * 128 / 255 = 100, rounded down. A mask of 255 changes nothing and 0 clears
        // the pixel.
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) * qAlpha(mask[x]) / 255);
    }
}
