/*
 * Times the external programs djpeg and cjpeg as child processes and works out from a JPEG's
 * header which quality to encode it with again. Both timing methods take their files one after
 * another through runTool and answer -1 at the first failure, so a caller must test each time
 * before adding it up. encodeMs depends on estimateQuality, which finds the table through
 * luminanceTable.
 */
#include "JpegBaseline.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {
// The luminance table of the JPEG standard (Annex K), which libjpeg scales
// by the quality.
const int STANDARD_LUMINANCE[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};

// Blocks until the tool ends, with no time limit. A program that cannot be started makes
// waitForFinished false, so it counts as a failure just as a crash or a nonzero exit code does.
bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The first 8-bit quantisation table with id 0 of the file.
bool luminanceTable(const QByteArray& bytes, int table[64])
{
    // Starts behind the two bytes of the start-of-image marker. Each segment's length counts its
    // own two bytes but not the marker, hence the steps of 2 + length.
    int at = 2;
    while (at + 4 <= bytes.size()) {
        if (quint8(bytes.at(at)) != 0xFF)
            return false;
        const quint8 marker = quint8(bytes.at(at + 1));
        const int length = (quint8(bytes.at(at + 2)) << 8) | quint8(bytes.at(at + 3));
        // The scan starts here; compressed data follows instead of segments, so walking on by
        // lengths would read nonsense.
        if (marker == 0xDA)
            return false;
        if (marker == 0xDB) {
            int entry = at + 4;
            const int end = at + 2 + length;
            // One segment may hold several tables: with length 132 there is room for two 8-bit
            // ones of 65 bytes each. The second condition keeps a cut-off file from being read
            // past its end.
            while (entry < end && entry + 65 <= bytes.size()) {
                const int precision = quint8(bytes.at(entry)) >> 4;
                const int id = quint8(bytes.at(entry)) & 15;
                if (precision == 0 && id == 0) {
                    for (int i = 0; i < 64; ++i)
                        table[i] = quint8(bytes.at(entry + 1 + i));
                    return true;
                }
                entry += 1 + 64 * (precision + 1);
            }
        }
        at += 2 + length;
    }
    return false;
}
}

bool JpegBaseline::toolsAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("djpeg")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("cjpeg")).isEmpty();
}

double JpegBaseline::decodeMs(const QStringList& sources)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString& source : sources) {
        if (!runTool(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), QProcess::nullDevice(), source}))
            return -1;
    }
    return clock.nsecsElapsed() / 1e6;
}

double JpegBaseline::encodeMs(const QStringList& written, const QString& scratch)
{
    double total = 0;
    const QString pixels = QDir(scratch).filePath(QStringLiteral("pixels.ppm"));
    for (const QString& jpeg : written) {
        if (!runTool(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), pixels, jpeg}))
            return -1;
        // The 0 of a file without a usable table becomes quality 1 for cjpeg.
        const int quality = qMax(1, estimateQuality(jpeg));
        QElapsedTimer clock;
        clock.start();
        if (!runTool(QStringLiteral("cjpeg"), {QStringLiteral("-quality"), QString::number(quality),
                                               QStringLiteral("-outfile"), QProcess::nullDevice(), pixels}))
            return -1;
        total += clock.nsecsElapsed() / 1e6;
    }
    QFile::remove(pixels);
    return total;
}

int JpegBaseline::estimateQuality(const QString& jpeg)
{
    QFile file(jpeg);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The tables stand in the header, well within its first 64 kB.
    const QByteArray head = file.read(65536);
    int table[64];
    if (!luminanceTable(head, table))
        return 0;
    // The file stores its table in zigzag order and the constant is in rows; only the sums are
    // compared, so the order does not matter.
    double sum = 0;
    double standard = 0;
    for (int i = 0; i < 64; ++i) {
        sum += table[i];
        standard += STANDARD_LUMINANCE[i];
    }
    const double scale = sum * 100.0 / standard;
    // Reverses libjpeg's two scaling formulas, which meet at scale 100, quality 50. A table
    // summing to half the standard has scale 50 and gives 75; one summing to double has scale 200
    // and gives 25.
    const double quality = scale <= 100 ? (200.0 - scale) / 2.0 : 5000.0 / scale;
    return qBound(1, qRound(quality), 100);
}
