/*
 * Converts an image to the pixels its format stores, encodes it in memory, adds the metadata to
 * the encoded bytes and only then writes the file. The public save functions differ in how the
 * format is chosen and in whether they pass metadata; a null pointer stands for none. They all end
 * in save, where a failed encoding or metadata step returns before the target is touched.
 */
#include "KXImageFileHandler.h"

#include "KXMetaDataWriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

namespace {
const int BEST_QUALITY = 100;
const int PHOTO_QUALITY = 95;

// Judged by format and colour table, not by pixels: an RGB image that happens to hold only greys
// counts as colour.
bool isGrey(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
    case QImage::Format_Alpha8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return true;
    case QImage::Format_Indexed8:
        return image.allGray();
    default:
        return false;
    }
}

bool isStencilSuffix(const QString& suffix)
{
    return suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
}

bool isJpegSuffix(const QString& suffix)
{
    return suffix.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0
           || suffix.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0;
}

// For a PNG the quality affects the compression, not the pixels.
bool encode(const QImage& image, const QByteArray& format, bool bestQuality, QByteArray* bytes)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(bestQuality ? BEST_QUALITY : PHOTO_QUALITY);
    return writer.write(image);
}

// QSaveFile collects the bytes in a temporary file, which replaces the target on commit.
bool writeWhole(const QByteArray& bytes, const QFileInfo& file)
{
    QSaveFile out(file.absoluteFilePath());
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Without a commit the target stays as it was.
    if (out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

// The image encoded in the format, with the metadata when they are given.
bool save(const QImage& stored, const QByteArray& format, const QFileInfo& file, const KXMetaData* metaData,
          bool bestQuality)
{
    // A conversion that failed arrives here as a null image, so the callers need not check for it.
    if (stored.isNull() || file.fileName().isEmpty())
        return false;
    QByteArray bytes;
    if (!encode(stored, format, bestQuality, &bytes))
        return false;
    // The size is that of the converted image, which is what the file really holds.
    if (metaData && !KXMetaDataWriter::write(*metaData, stored.size(), &bytes))
        return false;
    return writeWhole(bytes, file);
}

bool saveBySuffix(const QImage& image, const QFileInfo& file, const KXMetaData* metaData, bool bestQuality)
{
    const QString suffix = file.suffix();
    if (isStencilSuffix(suffix))
        return save(KXImageFileHandler::asStencil(image), "PNG", file, metaData, bestQuality);
    if (isJpegSuffix(suffix))
        return save(KXImageFileHandler::asGreyOrRgb(image), "JPG", file, metaData, bestQuality);
    // Other formats get the image unconverted, so an alpha channel is kept where the format can
    // store one.
    return save(image, suffix.toLower().toLatin1(), file, metaData, bestQuality);
}
}

QImage KXImageFileHandler::asGreyOrRgb(const QImage& image)
{
    if (image.isNull())
        return QImage();
    // Tested before isGrey, which accepts this format too, so that the levels are copied byte for
    // byte.
    if (image.format() == QImage::Format_Alpha8) {
        // An alpha channel taken out of an image: its levels are the grey.
        QImage grey(image.size(), QImage::Format_Grayscale8);
        // Copied line by line because scan lines are padded to four bytes: a width of 5 takes 8
        // bytes, of which 5 are pixels.
        for (int y = 0; y < image.height(); ++y)
            memcpy(grey.scanLine(y), image.constScanLine(y), size_t(image.width()));
        // The print size stays that of the image.
        grey.setDotsPerMeterX(image.dotsPerMeterX());
        grey.setDotsPerMeterY(image.dotsPerMeterY());
        return grey;
    }
    if (isGrey(image))
        return image.convertToFormat(QImage::Format_Grayscale8);
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage KXImageFileHandler::asStencil(const QImage& image)
{
    if (image.isNull() || image.format() == QImage::Format_Mono)
        return image;
    // Going through grey first turns alpha levels into brightness. The threshold then sets each
    // pixel to black or white on its own, without a dither pattern that would fray the mask's
    // edges.
    return asGreyOrRgb(image).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

bool KXImageFileHandler::saveQImageAsJPEG(const QImage& image, const QFileInfo& file, const KXMetaData& metaData,
                                          bool bestQuality)
{
    // The suffix is not looked at here: the content is a JPEG whatever the file is called.
    return save(asGreyOrRgb(image), "JPG", file, &metaData, bestQuality);
}

bool KXImageFileHandler::saveQImageAsJPEG(const QImage& image, const QFileInfo& file, bool bestQuality)
{
    return save(asGreyOrRgb(image), "JPG", file, nullptr, bestQuality);
}

bool KXImageFileHandler::saveQImage(const QImage& image, const QFileInfo& file, const KXMetaData& metaData,
                                    bool bestQuality)
{
    return saveBySuffix(image, file, &metaData, bestQuality);
}

bool KXImageFileHandler::saveQImage(const QImage& image, const QFileInfo& file, bool bestQuality)
{
    return saveBySuffix(image, file, nullptr, bestQuality);
}
