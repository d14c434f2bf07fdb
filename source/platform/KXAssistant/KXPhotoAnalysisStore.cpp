/*
 * Writes and reads one binary record per photo: a payload of magic number, version, the photo's
 * identity and the analysis, followed by a checksum. recall() checks size, checksum, version and
 * identity in turn before it accepts the analysis, and a failed check simply means that nothing is
 * kept. payloadOf() and recall() must list the same fields in the same order and widths.
 */
#include "KXPhotoAnalysisStore.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const quint32 MAGIC = 0x4b58504eu;
// Raised whenever the record's fields or what the analysis measures change:
// older records are analysed anew.
const quint16 VERSION = 2;
const QCryptographicHash::Algorithm CHECKSUM = QCryptographicHash::Sha1;
// A record is a few kilobytes; anything far larger is no record of ours.
const qint64 LARGEST_RECORD = 1 << 20;

QByteArray payloadOf(const QString& path, qint64 modifiedMs, qint64 size, const KXPhotoAnalysis& a)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes the encoding of strings, vectors and numbers, so that a later Qt still reads the
    // records; recall() sets the same version.
    out.setVersion(QDataStream::Qt_5_15);
    out << MAGIC << VERSION << path << modifiedMs << size;
    out << qint32(a.width) << qint32(a.height) << a.takenMs << qint32(a.rating) << a.hasPosition << a.latitude
        << a.longitude << a.analysed << a.sharpness << a.exposure << a.noise << a.clarity << a.aesthetics;
    const KXAestheticRatings& r = a.ratings;
    out << r.colorHarmony << r.depthOfField << r.goodLighting << r.interestingContent << r.objectEmphasis
        << r.vividColors << a.featurePrint << a.faces;
    return bytes;
}
}

KXPhotoAnalysisStore::KXPhotoAnalysisStore(const QString& folder) : myFolder(folder) {}

// The hash turns a path of any length, slashes included, into a name of 40 hex digits. The same
// path gives the same name, so a new record replaces the old one.
QString KXPhotoAnalysisStore::recordOf(const QString& path) const
{
    const QByteArray name = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
    return myFolder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".analysis");
}

bool KXPhotoAnalysisStore::recall(const QString& path, KXPhotoAnalysis* analysis) const
{
    if (!isEnabled())
        return false;
    const QFileInfo photo(path);
    QFile file(recordOf(path));
    if (!photo.isFile() || file.size() > LARGEST_RECORD || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const int checksumSize = QCryptographicHash::hashLength(CHECKSUM);
    if (bytes.size() <= checksumSize)
        return false;
    // The last 20 bytes are the checksum: a file of 3020 bytes has a payload of 3000.
    const QByteArray payload = bytes.left(bytes.size() - checksumSize);
    if (QCryptographicHash::hash(payload, CHECKSUM) != bytes.right(checksumSize))
        return false;

    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    quint16 version = 0;
    QString keptPath;
    qint64 modifiedMs = 0;
    qint64 size = 0;
    in >> magic >> version;
    // Checked before the other fields are read, since their layout depends on the version.
    if (magic != MAGIC || version != VERSION)
        return false;
    in >> keptPath >> modifiedMs >> size;
    // A record of another photo, or of this one before it changed.
    if (keptPath != path || modifiedMs != photo.lastModified().toMSecsSinceEpoch() || size != photo.size())
        return false;
    // Filled here first, so the caller's analysis stays untouched when the record is refused.
    KXPhotoAnalysis a;
    qint32 width = 0;
    qint32 height = 0;
    qint32 rating = 0;
    in >> width >> height >> a.takenMs >> rating >> a.hasPosition >> a.latitude >> a.longitude >> a.analysed
        >> a.sharpness >> a.exposure >> a.noise >> a.clarity >> a.aesthetics;
    KXAestheticRatings& r = a.ratings;
    in >> r.colorHarmony >> r.depthOfField >> r.goodLighting >> r.interestingContent >> r.objectEmphasis
        >> r.vividColors >> a.featurePrint >> a.faces;
    // A payload that is too short sets the status, one with bytes left over is not at its end;
    // either way the fields did not match.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    a.id = path;
    a.width = width;
    a.height = height;
    a.rating = rating;
    *analysis = a;
    return true;
}

bool KXPhotoAnalysisStore::keep(const QString& path, qint64 modifiedMs, qint64 size,
                                const KXPhotoAnalysis& analysis) const
{
    if (!isEnabled() || !QDir().mkpath(myFolder))
        return false;
    const QByteArray payload = payloadOf(path, modifiedMs, size, analysis);
    QSaveFile file(recordOf(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(payload);
    file.write(QCryptographicHash::hash(payload, CHECKSUM));
    // QSaveFile remembers a failed write and then refuses to commit, so the writes above need no
    // check of their own; the previous record stays in place in that case.
    return file.commit();
}
