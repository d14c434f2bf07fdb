/*
 * Answers questions about a photo's file: where it was taken, its shown size, what it derives
 * from, its times and its picture. Positions sit in a static hash behind a lock and sizes in a
 * static per-file cache, both filled on the first question. The preferred size, the ratios and the
 * fitted drawing take their pixels from that size cache. Relations come from the registry first
 * and from kit files on disk second. The priority and wait arguments change no result.
 */
#include "KXFotoAccess.h"

#include "KXLocrMapConfig.h"

#include <QFile>
#include <QUrl>

#include "KXFotoKit.h"
#include "KXLoadExifController.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoStatusRegistry.h"
#include "KXMediaLoader.h"

#include "KXShownImageReader.h"

QReadWriteLock KXFotoAccess::ourLock;
// Keyed by path. A stored invalid position means that the photo was already looked at in vain,
// while a missing entry means that nobody has asked yet.
QHash<QString, KXGeoPosition> KXFotoAccess::ourPositions;
KXPerFileCache<QSize> KXFotoAccess::ourSizes;

KXGeoPosition KXFotoAccess::geoPosition(const KXFoto& foto, int priority, bool wait)
{
    Q_UNUSED(priority)
    Q_UNUSED(wait)
    {
        // This lock must end with the block: a QReadWriteLock cannot be upgraded, so asking for
        // the write lock below while still holding it would deadlock. It also leaves the file to
        // be read with no lock held.
        QReadLocker locker(&ourLock);
        const auto known = ourPositions.constFind(foto.path());
        if (known != ourPositions.constEnd())
            return known.value();
    }
    // Not reported yet: the GPS tags of the file, read once; a file without
    // them is remembered as such.
    KXGeoPosition found;
    // Videos and invalid photos skip the read, yet still get an entry below.
    if (foto.isValid() && !foto.isVideo()) {
        const KXMetaData data = KXMetaData::read(KXMediaDescriptor(foto.localFileInfo(), KXVideoFrameIndex()));
        if (data.hasGpsPosition())
            found = KXGeoPosition(data.gpsLatitude(), data.gpsLongitude());
    }
    if (!found.isValid())
        found = KXGeoPosition();
    QWriteLocker locker(&ourLock);
    // The result is copied out before the locker lets go, so the reference into the hash is not
    // used unguarded.
    return *ourPositions.insert(foto.path(), found);
}

bool KXFotoAccess::isLocrMapPreview(const KXFoto& foto)
{
    return foto.isValid() && QFileInfo::exists(locrMapConfigFile(foto));
}

KXLocrMapConfig KXFotoAccess::locrMapConfig(const KXFoto& foto)
{
    QFile file(locrMapConfigFile(foto));
    if (!foto.isValid() || !file.open(QIODevice::ReadOnly))
        return KXLocrMapConfig();
    // A section file is one address; more is not read.
    const QByteArray address = file.read(4096).trimmed();
    return KXLocrMapConfig::createFrom(QUrl(QString::fromUtf8(address)));
}

bool KXFotoAccess::isGeoTagged(const KXFoto& foto, int priority)
{
    return geoPosition(foto, priority, true).isValid();
}

void KXFotoAccess::setGeoPosition(const KXFoto& foto, const KXGeoPosition& position)
{
    QWriteLocker locker(&ourLock);
    // An invalid position is not stored but drops the entry, so the next question reads the file's
    // tags again.
    if (position.isValid())
        ourPositions.insert(foto.path(), position);
    else
        ourPositions.remove(foto.path());
}

QSize KXFotoAccess::shownSize(const QString& path)
{
    return ourSizes.valueOf(path, [&path] { return KXShownImageReader(path).shownSize(); });
}

void KXFotoAccess::forgetSizes()
{
    ourSizes.clear();
}

QSizeF KXFotoAccess::preferredSize(const KXFoto& foto, int priority, bool wait)
{
    Q_UNUSED(priority)
    Q_UNUSED(wait)
    const QSize pixels = foto.isValid() ? shownSize(foto.path()) : QSize();
    // A default QSize is -1 x -1, so an invalid photo ends in the fallback too.
    return pixels.isValid() && !pixels.isEmpty() ? QSizeF(pixels) : QSizeF(1500, 1000);
}

QVector<double> KXFotoAccess::shownRatios(const KXFotoList& fotos)
{
    QVector<double> ratios;
    ratios.reserve(fotos.size());
    for (const KXFoto& foto : fotos) {
        const QSize size = foto.isValid() ? shownSize(foto.path()) : QSize();
        // Dividing as double keeps the fraction: 3000 x 2000 gives 1.5, not 1. The 0.0 keeps the
        // ratios at the same indexes as the photos.
        ratios << (size.isValid() && !size.isEmpty() ? double(size.width()) / size.height() : 0.0);
    }
    return ratios;
}

KXFoto KXFotoAccess::source(const KXFoto& foto, KXFotoRelationshipNature nature)
{
    KXFotoParentChildRelationshipRegistry* registry = KXFotoParentChildRelationshipRegistry::instance();
    const KXFoto found = registry->source(foto, nature);
    if (found.isValid() || !foto.isValid())
        return found;
    // A frame of a project opened again: its kit file lies beside it and
    // tells the relations, which are recorded for later questions.
    if (nature == KXFotoRelationshipKit && foto.localFileInfo().suffix() != KXFotoKit::suffix()) {
        const KXFoto kit(KXFotoKit::kitPathFor(foto));
        // A file with the right name is not enough: it must also read as a kit, else no relation
        // is recorded.
        if (!kit.exists() || !KXFotoKit::read(kit).isValid())
            return KXFoto();
        registry->add(kit, foto, KXFotoRelationshipKit);
        return kit;
    }
    // For this nature the photo itself is read as the kit file. Getting from a frame to its video
    // therefore takes two calls: the frame's kit first, then that kit's video.
    if (nature == KXFotoRelationshipVideo) {
        const KXFotoKit kit = KXFotoKit::read(foto);
        if (!kit.isValid())
            return KXFoto();
        registry->add(kit.source(), foto, KXFotoRelationshipVideo);
        return kit.source();
    }
    // Reached with an invalid result, for the other natures and for a kit file asked for its own
    // kit.
    return found;
}

bool KXFotoAccess::isAboProhibited(const KXFoto& foto)
{
    return KXFotoStatusRegistry::instance()->isAboProhibited(foto);
}

bool KXFotoAccess::haveApproximatelySameRatio(const KXFoto& first, const KXFoto& second)
{
    const QSize a = first.isValid() ? KXShownImageReader(first.path()).shownSize() : QSize();
    const QSize b = second.isValid() ? KXShownImageReader(second.path()).shownSize() : QSize();
    if (a.isEmpty() || b.isEmpty())
        return true;
    const double ratioA = double(a.width()) / a.height();
    const double ratioB = double(b.width()) / b.height();
    // The tolerance is taken from the larger ratio, so the order of the photos does not matter.
    // 1.50 and 1.49 differ by 0.01, below 0.015, and are alike; 1.50 and 1.33 are not.
    return qAbs(ratioA - ratioB) < 0.01 * qMax(ratioA, ratioB);
}

KXFotoMetaData KXFotoAccess::metaData(const KXFoto& foto, int priority, bool wait)
{
    Q_UNUSED(priority)
    Q_UNUSED(wait)
    return KXFotoMetaData(KXMetaData::read(KXMediaDescriptor(foto.localFileInfo(), KXVideoFrameIndex())));
}

QDateTime KXFotoAccess::pictureTaken(const KXFoto& foto, int priority)
{
    Q_UNUSED(priority)
    return KXLoadExifController::pictureTaken(foto);
}

qint64 KXFotoAccess::pictureTakenEpoch(const KXFoto& foto, int priority, bool wait, int option)
{
    Q_UNUSED(wait)
    Q_UNUSED(option)
    const QDateTime taken = pictureTaken(foto, priority);
    // Times before 1970 come out negative, so unknown has to be tested as 0, not by the sign.
    return taken.isValid() ? taken.toSecsSinceEpoch() : 0;
}

qint64 KXFotoAccess::diskSpaceUseInKB(const KXFoto& foto)
{
    const QFileInfo file = foto.localFileInfo();
    // Adding 1023 rounds up: 1 byte and 1024 bytes give 1, 1025 bytes give 2, an empty file gives
    // 0.
    return file.isFile() ? (file.size() + 1023) / 1024 : 0;
}

KXDrawable KXFotoAccess::fullRes(const KXFoto& foto, int priority, int caching)
{
    // A size of -1 x -1 is not valid, so drawable skips the fitting and hands it to the loader
    // unchanged.
    return drawable(foto, QSize(-1, -1), priority, caching, nullptr);
}

KXDrawable KXFotoAccess::drawable(const KXFoto& foto, const QSize& size, int priority, int caching, int* cacheHint)
{
    Q_UNUSED(priority)
    Q_UNUSED(caching)
    if (cacheHint)
        *cacheHint = 0;
    if (!foto.isValid())
        return KXDrawable();
    QSize fitted = size;
    const QSize own = shownSize(foto.path());
    if (size.isValid() && !size.isEmpty() && own.isValid() && !own.isEmpty()) {
        // 6000 x 4000 asked for at 300 x 300 becomes 300 x 200. A smaller picture is scaled up in
        // the same way.
        fitted = own.scaled(size, Qt::KeepAspectRatio);
        // Very long pictures can round to nothing: 10000 x 20 fitted into 100 x 100 gives a height
        // of 0, which is raised to 1.
        fitted = QSize(qMax(1, fitted.width()), qMax(1, fitted.height()));
    }
    return KXDrawable(KXMediaLoader::instance()->bitmap(KXMediaDescriptor(foto.localFileInfo(), KXVideoFrameIndex()), fitted));
}
