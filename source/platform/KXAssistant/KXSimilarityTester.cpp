/*
 * Reduces each photo to a small grey square and compares two squares value by value. The
 * reference's square is kept between calls, so comparing many photos with one reference decodes it
 * once.
 */
#include "KXSimilarityTester.h"

#include <QImage>
#include "KXShownImageReader.h"

#include <cstdlib>

namespace {
// Large photos are decoded at about this size first: the squares are far
// smaller, and JPEG decodes at a fraction of its size much faster.
const int DECODE_LENGTH = 256;
}

KXSimilarityTester::KXSimilarityTester(int level) : myLevel(qMax(1, level)) {}

QVector<uchar> KXSimilarityTester::thumbnail(const KXFoto& foto) const
{
    if (!foto.isValid() || foto.isVideo())
        return QVector<uchar>();
    KXShownImageReader reader(foto.path());
    const QSize size = reader.shownSize();
    // A 4000 × 3000 photo is requested at 256 × 192; a smaller one keeps its own size.
    const QImage image = reader.read(size.isValid() && (size.width() > DECODE_LENGTH || size.height() > DECODE_LENGTH)
                                         ? size.scaled(DECODE_LENGTH, DECODE_LENGTH, Qt::KeepAspectRatio)
                                         : size);
    if (image.isNull())
        return QVector<uchar>();
    const QImage square = image.convertToFormat(QImage::Format_RGB32)
                              .scaled(side(), side(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_Grayscale8);
    QVector<uchar> values;
    values.reserve(side() * side());
    for (int y = 0; y < square.height(); ++y) {
        const uchar* line = square.constScanLine(y);
        for (int x = 0; x < square.width(); ++x)
            values << line[x];
    }
    return values;
}

double KXSimilarityTester::distance(const KXFoto& foto, const KXFoto& reference)
{
    // A reference that could not be read leaves an empty square, so it is tried again on the next
    // call.
    if (reference != myReference || myReferenceThumbnail.isEmpty()) {
        myReference = reference;
        myReferenceThumbnail = thumbnail(reference);
    }
    const QVector<uchar> values = thumbnail(foto);
    if (values.isEmpty() || values.size() != myReferenceThumbnail.size())
        return -1.0;
    long sum = 0;
    for (int i = 0; i < values.size(); ++i)
        sum += std::abs(int(values.at(i)) - int(myReferenceThumbnail.at(i)));
    // At level 8 a square has 256 values; if each differs by 51, the sum 13056 over 65280 gives
    // 0.2.
    return double(sum) / (255.0 * values.size());
}

bool KXSimilarityTester::isSignificantlySimilar(const KXFoto& foto, const KXFoto& reference)
{
    const double d = distance(foto, reference);
    // The lower bound keeps out the -1 of an unreadable photo, which would otherwise pass a
    // threshold of 0.
    return d >= 0.0 && d <= myThreshold;
}
