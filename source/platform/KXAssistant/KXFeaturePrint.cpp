/*
 * Turns a picture into a short list of numbers whose cosine tells how alike two pictures look. The
 * picture is shrunk to a small square, its brightness goes through a cosine transform of which the
 * low frequencies are kept, and a still smaller copy adds colour differences. Both parts are
 * scaled to fixed lengths, which sets their share in the cosine.
 */
#include "KXFeaturePrint.h"

#include <array>
#include <cmath>

namespace {

const int N = KXFeaturePrint::LUMA_SIDE;
const int KEPT = KXFeaturePrint::HIGHEST_FREQUENCY + 1;

// Scales the values to the length; a flat part gets an alternating pattern.
void normalise(QVector<float>& values, int from, int count, double length)
{
    // Taking out the mean makes the later cosine compare the pattern of the values, not their
    // common offset. The count must not be 0.
    double mean = 0.0;
    for (int i = from; i < from + count; ++i)
        mean += values.at(i);
    mean /= count;
    double sum = 0.0;
    for (int i = from; i < from + count; ++i)
        sum += (values.at(i) - mean) * (values.at(i) - mean);
    const double norm = std::sqrt(sum);
    // Below the threshold a division would only magnify rounding errors or fail. The substitute
    // values of 1 / sqrt(count) have squares that add up to 1, so the part gets its full length
    // all the same.
    for (int i = from; i < from + count; ++i)
        values[i] = norm > 1e-6 ? float((values.at(i) - mean) / norm * length)
                                : float(((i % 2) ? 1.0 : -1.0) / std::sqrt(double(count)) * length);
}

// The orthonormal cosine basis of the kept frequencies: basis[u][x].
const std::array<std::array<double, N>, KEPT>& cosineBasis()
{
    static const auto basis = [] {
        std::array<std::array<double, N>, KEPT> b{};
        const double pi = std::acos(-1.0);
        for (int u = 0; u < KEPT; ++u) {
            // The smaller factor for frequency 0 gives each basis row length 1, as its cosine is 1
            // everywhere.
            const double scale = std::sqrt((u == 0 ? 1.0 : 2.0) / N);
            for (int x = 0; x < N; ++x)
                b[size_t(u)][size_t(x)] = scale * std::cos(pi * (2 * x + 1) * u / (2.0 * N));
        }
        return b;
    }();
    return basis;
}

}

QVector<float> KXFeaturePrint::of(const QImage& image)
{
    if (image.isNull())
        return QVector<float>();
    const QImage luma =
        image.convertToFormat(QImage::Format_RGB32).scaled(N, N, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage colour = luma.scaled(CHROMA_WIDTH, CHROMA_HEIGHT, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Brightness with its mean and spread taken out.
    std::array<std::array<double, N>, N> bright{};
    double sum = 0.0;
    double squares = 0.0;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const QRgb pixel = luma.pixel(x, y);
            const double v = 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
            bright[size_t(y)][size_t(x)] = v;
            sum += v;
            squares += v * v;
        }
    }
    const double mean = sum / (N * N);
    // The inner maximum catches a variance that rounding made slightly negative; the outer one
    // keeps an evenly bright picture from being divided by 0.
    const double spread = std::max(1.0, std::sqrt(std::max(0.0, squares / (N * N) - mean * mean)));
    // The transform, rows first: rows[y][u].
    const auto& basis = cosineBasis();
    std::array<std::array<double, KEPT>, N> rows{};
    for (int y = 0; y < N; ++y)
        for (int u = 0; u < KEPT; ++u) {
            double s = 0.0;
            for (int x = 0; x < N; ++x)
                s += (bright[size_t(y)][size_t(x)] - mean) / spread * basis[size_t(u)][size_t(x)];
            rows[size_t(y)][size_t(u)] = s;
        }
    QVector<float> print(SIZE, 0.0f);
    int at = 0;
    // Walks the diagonals u + v = frequency from coarse to fine, giving 2 values for frequency 1,
    // 3 for frequency 2 and so on. Frequency 0 is left out, as it holds only the mean, already
    // removed. This order fixes the meaning of each place, so prints made with another order
    // cannot be compared.
    for (int frequency = 1; frequency <= HIGHEST_FREQUENCY; ++frequency) {
        for (int u = 0; u <= frequency; ++u) {
            const int v = frequency - u;
            double s = 0.0;
            for (int y = 0; y < N; ++y)
                s += rows[size_t(y)][size_t(u)] * basis[size_t(v)][size_t(y)];
            // The factor is the square root of the distance from frequency 0, which lifts the
            // finer frequencies: u = 3 and v = 4 give 25 to the power 0.25, about 2.24.
            print[at++] = float(s * std::pow(double(u * u + v * v), 0.25));
        }
    }
    for (int y = 0; y < CHROMA_HEIGHT; ++y) {
        for (int x = 0; x < CHROMA_WIDTH; ++x) {
            const QRgb pixel = colour.pixel(x, y);
            // Red against green, then yellow against blue; a grey pixel gives 0 for both.
            print[at++] = float(qRed(pixel) - qGreen(pixel));
            print[at++] = float(0.5 * (qRed(pixel) + qGreen(pixel)) - qBlue(pixel));
        }
    }
    // Weights 3/4 and 1/4 of the cosine: lengths are their square roots.
    normalise(print, 0, FREQUENCIES, std::sqrt(0.75));
    // The squared lengths 0.75 and 0.25 add up to 1, so the whole print has length 1.
    normalise(print, FREQUENCIES, 2 * CHROMA_WIDTH * CHROMA_HEIGHT, std::sqrt(0.25));
    return print;
}

double KXFeaturePrint::cosine(const QVector<float>& a, const QVector<float>& b)
{
    // An empty print, as a null image gives, is like nothing, not even another empty one.
    if (a.size() != b.size() || a.isEmpty())
        return 0.0;
    double dot = 0.0, aa = 0.0, bb = 0.0;
    for (int i = 0; i < a.size(); ++i) {
        dot += double(a.at(i)) * b.at(i);
        aa += double(a.at(i)) * a.at(i);
        bb += double(b.at(i)) * b.at(i);
    }
    // Divides by both lengths, so the prints need not be normalised; one of only zeros gives 0
    // instead of a division by 0.
    return aa > 0.0 && bb > 0.0 ? dot / std::sqrt(aa * bb) : 0.0;
}
