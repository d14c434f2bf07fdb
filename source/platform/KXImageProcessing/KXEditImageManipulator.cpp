#include "KXEditImageManipulator.h"

#include <QPainter>
#include <QtMath>

namespace {
// The print's size turned like the photo, its longer side grown with the
// photo where the print's width follows the photo.
QSizeF printFormat(const QSize& photo, QSizeF print, double crop2To3Ratio, int maxLength)
{
    const bool photoLandscape = photo.width() >= photo.height();
    const bool printLandscape = print.width() >= print.height();
    if (photoLandscape != printLandscape)
        print.transpose();
    if (crop2To3Ratio <= 0)
        return print;
    const double shortSide = qMin(print.width(), print.height());
    const double photoRatio = double(qMax(photo.width(), photo.height())) / qMin(photo.width(), photo.height());
    double longSide = qMax(shortSide * photoRatio, qMax(print.width(), print.height()));
    longSide = qMin(longSide, shortSide / crop2To3Ratio);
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
    const double scale = double(qMax(thumbnail.width(), thumbnail.height())) / qMax(format.width(), format.height());
    const QSize size(qMax(1, qRound(format.width() * scale)), qMax(1, qRound(format.height() * scale)));

    QImage preview(size, QImage::Format_ARGB32_Premultiplied);
    const bool framed = borderColor.isValid() && borderWidthInPixel > 0;
    const int border = framed ? qMin(qRound(borderWidthInPixel * scale), (qMin(size.width(), size.height()) - 1) / 2) : 0;
    preview.fill(framed ? borderColor : QColor(Qt::white));
    const QRect paper = QRect(QPoint(0, 0), size).adjusted(border, border, -border, -border);

    QPainter painter(&preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(paper, Qt::white);
    if (cropType == KXCropType(KXCropTypeEnum::NoCrop)) {
        const QSize fitted = thumbnail.size().scaled(paper.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(paper.center());
        painter.drawImage(target, thumbnail);
    } else {
        const QSize filled = paper.size().scaled(thumbnail.size(), Qt::KeepAspectRatio);
        QRect source(QPoint(0, 0), filled);
        source.moveCenter(thumbnail.rect().center());
        painter.drawImage(paper, thumbnail, source);
    }
    return preview;
}
