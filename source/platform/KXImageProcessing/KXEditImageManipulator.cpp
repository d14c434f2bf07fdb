/*
 * Draws print previews and works on masks, pixel by pixel where needed. The preview first settles
 * the print's proportions, then scales them to the thumbnail and draws border, paper and photo in
 * that order. The mask operations share one conversion to 8-bit grey, so that a byte is a level
 * whatever format came in. The functions keep no state between calls; applyAlpha changes its
 * argument, while the others return their result.
 */
#include "KXEditImageManipulator.h"

#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <cstring>

namespace {
const int OPAQUE = 255;

// The mask as 8-bit grey; an alpha-only image gives its levels.
QImage greyMask(const QImage& mask)
{
    // Both formats hold one byte per pixel, so the levels are copied unchanged. Copying goes row
    // by row because the two images may pad their rows differently.
    if (mask.format() != QImage::Format_Alpha8)
        return mask.convertToFormat(QImage::Format_Grayscale8);
    QImage grey(mask.size(), QImage::Format_Grayscale8);
    if (grey.isNull())
        return grey;
    for (int y = 0; y < mask.height(); ++y)
        std::memcpy(grey.scanLine(y), mask.constScanLine(y), size_t(mask.width()));
    return grey;
}

bool isBlackOrWhiteLevel(uchar level)
{
    return level == 0 || level == OPAQUE;
}

// The print's size turned like the photo, its longer side grown with the
// photo where the print's width follows the photo.
QSizeF printFormat(const QSize& photo, QSizeF print, double crop2To3Ratio, int maxLength)
{
    // A square counts as landscape, for the photo and the print alike.
    const bool photoLandscape = photo.width() >= photo.height();
    const bool printLandscape = print.width() >= print.height();
    if (photoLandscape != printLandscape)
        print.transpose();
    if (crop2To3Ratio <= 0)
        return print;
    const double shortSide = qMin(print.width(), print.height());
    const double photoRatio = double(qMax(photo.width(), photo.height())) / qMin(photo.width(), photo.height());
    // The longer side grows to the photo's ratio, then the two limits cap it. A 100 x 130 print of
    // a 3000 x 2000 photo with ratio 1.5 grows to 150; a maximal length of 140 brings it back to
    // 140, giving 140 x 100.
    double longSide = qMax(shortSide * photoRatio, qMax(print.width(), print.height()));
    longSide = qMin(longSide, shortSide * crop2To3Ratio);
    if (maxLength > 0)
        longSide = qMin(longSide, double(maxLength));
    return photoLandscape ? QSizeF(longSide, shortSide) : QSizeF(shortSide, longSide);
}
}

QImage KXEditImageManipulator::createOrderItemPreview(const QImage& thumbnail, const KXCropType& cropType,
                                                      const QSizeF& printSizeInPixel, double crop2To3Ratio,
                                                      int maxLengthInPixel, int borderWidthInPixel, const QColor& borderColor)
{
    if (thumbnail.isNull())
        return QImage();
    // Without a print size the photo is its own format.
    const QSizeF format = printSizeInPixel.isEmpty()
                              ? QSizeF(thumbnail.size())
                              : printFormat(thumbnail.size(), printSizeInPixel, crop2To3Ratio, maxLengthInPixel);
    // Brings the format to the thumbnail's longer side: for a 600 x 400 thumbnail and a 140 x 100
    // format the scale is about 4.29 and the preview 600 x 429.
    const double scale = double(qMax(thumbnail.width(), thumbnail.height())) / qMax(format.width(), format.height());
    const QSize size(qMax(1, qRound(format.width() * scale)), qMax(1, qRound(format.height() * scale)));

    QImage preview(size, QImage::Format_ARGB32_Premultiplied);
    const bool framed = borderColor.isValid() && borderWidthInPixel > 0;
    // The border shrinks with the print, and the upper limit leaves at least one pixel of paper
    // between its two sides, however small the preview is.
    const int border = framed ? qMin(qRound(borderWidthInPixel * scale), (qMin(size.width(), size.height()) - 1) / 2) : 0;
    preview.fill(framed ? borderColor : QColor(Qt::white));
    const QRect paper = QRect(QPoint(0, 0), size).adjusted(border, border, -border, -border);

    QPainter painter(&preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The paper is white even inside a coloured border, and shows through transparent parts of the
    // photo.
    painter.fillRect(paper, Qt::white);
    if (cropType == KXCropType(KXCropTypeEnum::NoCrop)) {
        const QSize fitted = thumbnail.size().scaled(paper.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(paper.center());
        painter.drawImage(target, thumbnail);
    } else {
        // The largest part of the thumbnail with the paper's proportions: paper of 600 x 429 takes
        // 559 x 400 out of a 600 x 400 thumbnail, so about 20 columns are lost at each side.
        const QSize filled = paper.size().scaled(thumbnail.size(), Qt::KeepAspectRatio);
        QRect source(QPoint(0, 0), filled);
        source.moveCenter(thumbnail.rect().center());
        painter.drawImage(paper, thumbnail, source);
    }
    return preview;
}

void KXEditImageManipulator::applyAlpha(QImage& mask, double opacity)
{
    if (mask.isNull())
        return;
    // The conversion comes before the early return, so the mask ends up grey at full opacity too.
    mask = greyMask(mask);
    const double factor = qBound(0.0, opacity, 1.0);
    if (factor == 1.0)
        return;
    for (int y = 0; y < mask.height(); ++y) {
        uchar* line = mask.scanLine(y);
        // Level 200 at opacity 0.5 becomes 100; the clamped factor keeps the result within a byte.
        for (int x = 0; x < mask.width(); ++x)
            line[x] = uchar(qRound(line[x] * factor));
    }
}

bool KXEditImageManipulator::whouldMonoBePossible(const QImage& mask)
{
    if (mask.isNull())
        return false;
    // These formats store the level itself, so their bytes are tested without a conversion.
    if (mask.format() == QImage::Format_Grayscale8 || mask.format() == QImage::Format_Alpha8) {
        for (int y = 0; y < mask.height(); ++y) {
            const uchar* line = mask.constScanLine(y);
            for (int x = 0; x < mask.width(); ++x) {
                if (!isBlackOrWhiteLevel(line[x]))
                    return false;
            }
        }
        return true;
    }
    const QImage argb = mask.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // qRgb gives full alpha, so a black or white pixel that is partly transparent does not
            // pass.
            if (line[x] != qRgb(0, 0, 0) && line[x] != qRgb(OPAQUE, OPAQUE, OPAQUE))
                return false;
        }
    }
    return true;
}

QImage KXEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(const QImage& alpha, const QImage& image)
{
    if (alpha.isNull() || image.isNull())
        return QImage();
    QImage grey = greyMask(alpha);
    // Smooth scaling blends neighbouring levels into greys and may return another format, hence
    // the second conversion.
    if (!grey.isNull() && grey.size() != image.size())
        grey = greyMask(grey.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Colours are not premultiplied in this format, so the alpha can change while red, green and
    // blue stay as they are.
    QImage combined = image.convertToFormat(QImage::Format_ARGB32);
    if (grey.isNull() || combined.isNull())
        return QImage();
    for (int y = 0; y < combined.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(combined.scanLine(y));
        const uchar* levels = grey.constScanLine(y);
        for (int x = 0; x < combined.width(); ++x) {
            const QRgb pixel = line[x];
            // Adding half the divisor rounds to the nearest level: alpha 255 under mask level 128
            // gives 128. White keeps the pixel's alpha, black makes it 0.
            const int kept = (qAlpha(pixel) * levels[x] + OPAQUE / 2) / OPAQUE;
            line[x] = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), kept);
        }
    }
    return combined;
}

QImage KXEditImageManipulator::turnToHorizontal(const QImage& image, bool* turned)
{
    // A square image is not turned.
    const bool portrait = image.height() > image.width();
    if (turned)
        *turned = portrait;
    return portrait ? image.transformed(QTransform().rotate(90)) : image;
}

QImage KXEditImageManipulator::turnToOriginal(const QImage& image, bool turned)
{
    // The flag is needed because a turned image looks like any other landscape one.
    return turned ? image.transformed(QTransform().rotate(-90)) : image;
}

QImage KXEditImageManipulator::crop(const QImage& image, const QRect& rect)
{
    // A 20 x 20 rectangle at (90, 70) on a 100 x 80 image keeps 10 x 10 pixels.
    const QRect kept = rect.intersected(image.rect());
    // An empty rectangle would copy the whole image.
    return kept.isEmpty() ? QImage() : image.copy(kept);
}
