#include "KXFeaturePrint.h"

#include <cmath>

namespace {

// Scales the values to the length; a flat part gets an alternating pattern.
void normalise(QVector<float>& values, int from, int count, double length)
{
    double mean = 0.0;
    for (int i = from; i < from + count; ++i)
        mean += values.at(i);
    mean /= count;
    double sum = 0.0;
    for (int i = from; i < from + count; ++i)
        sum += (values.at(i) - mean) * (values.at(i) - mean);
    const double norm = std::sqrt(sum);
    for (int i = from; i < from + count; ++i)
        values[i] = norm > 1e-6 ? float((values.at(i) - mean) / norm * length)
                                : float(((i % 2) ? 1.0 : -1.0) / std::sqrt(double(count)) * length);
}

}

QVector<float> KXFeaturePrint::of(const QImage& image)
{
    if (image.isNull())
        return QVector<float>();
    const QImage luma = image.convertToFormat(QImage::Format_RGB32)
                            .scaled(LUMA_SIDE, LUMA_SIDE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage colour =
        luma.scaled(CHROMA_WIDTH, CHROMA_HEIGHT, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int lumaCount = LUMA_SIDE * LUMA_SIDE;
    const int chromaCount = SIZE - lumaCount;
    QVector<float> print(SIZE);
    for (int y = 0; y < LUMA_SIDE; ++y) {
        for (int x = 0; x < LUMA_SIDE; ++x) {
            const QRgb pixel = luma.pixel(x, y);
            print[y * LUMA_SIDE + x] = float(0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel));
        }
    }
    for (int y = 0; y < CHROMA_HEIGHT; ++y) {
        for (int x = 0; x < CHROMA_WIDTH; ++x) {
            const QRgb pixel = colour.pixel(x, y);
            const int at = lumaCount + 2 * (y * CHROMA_WIDTH + x);
            print[at] = float(qRed(pixel) - qGreen(pixel));
            print[at + 1] = float(0.5 * (qRed(pixel) + qGreen(pixel)) - qBlue(pixel));
        }
    }
    // Weights 3/4 and 1/4 of the cosine: lengths are their square roots.
    normalise(print, 0, lumaCount, std::sqrt(0.75));
    normalise(print, lumaCount, chromaCount, std::sqrt(0.25));
    return print;
}

double KXFeaturePrint::cosine(const QVector<float>& a, const QVector<float>& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return 0.0;
    double dot = 0.0, aa = 0.0, bb = 0.0;
    for (int i = 0; i < a.size(); ++i) {
        dot += double(a.at(i)) * b.at(i);
        aa += double(a.at(i)) * a.at(i);
        bb += double(b.at(i)) * b.at(i);
    }
    return aa > 0.0 && bb > 0.0 ? dot / std::sqrt(aa * bb) : 0.0;
}
