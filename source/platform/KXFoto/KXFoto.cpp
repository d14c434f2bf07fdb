/*
 * Implements the parts of a photo that need more than its path, and the filters, sorting and
 * splitting of photo lists. The filters build new lists in the original order;
 * removeLocrMapPreviews() alone changes the list in place. Photo lists also come from mime data,
 * either in the program's own text format or as local file URLs. Sorting by date relies on a table
 * of file times that is shared by all lists and guarded by a lock.
 */
#include "KXFoto.h"

#include "KXGeoPositionRect.h"

#include "KXFotoKit.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoStatusRegistry.h"
#include "KXVideo.h"

#include <QCryptographicHash>

#include <QDir>
#include "KXFotoAccess.h"

#include <QUrl>

#include <QFile>
#include <QHash>
#include <QReadWriteLock>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>
#include <sys/stat.h>

namespace {
// When a photo was taken, in ms since the epoch: its file's modification
// time, read once per run (a photo is not taken anew), in UTC (a local
// time would cost a time zone look-up). 0 when the file cannot be read.
qint64 takenAt(const KXFoto& foto)
{
    static QReadWriteLock lock;
    static QHash<QString, qint64> times;
    {
        QReadLocker reading(&lock);
        const auto known = times.constFind(foto.path());
        if (known != times.constEnd())
            return known.value();
    }
    // The file is read with no lock held, so a slow disk does not hold up other threads. Two
    // threads may both read the same file; the later insert simply replaces the earlier one.
    qint64 time = 0;
    struct stat status;
    // Seconds and nanoseconds become milliseconds: 12 s and 345678901 ns give 12345.
    if (::stat(QFile::encodeName(foto.path()).constData(), &status) == 0)
        time = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    QWriteLocker writing(&lock);
    // A failed read is stored as 0 as well, so the file is not tried again during this run.
    times.insert(foto.path(), time);
    return time;
}
}

bool KXFoto::isVideo() const
{
    return mediaFormat().isVideo();
}

QString KXFoto::filenameHint() const
{
    // The digest covers the whole path, and its first 8 hex digits are kept: "/a/x.jpg" becomes
    // "x_" and 8 digits, and "/b/x.jpg" gets the same start with other digits.
    const QByteArray digest = QCryptographicHash::hash(myPath.toUtf8(), QCryptographicHash::Md5).toHex().left(8);
    return QFileInfo(myPath).completeBaseName() + QLatin1Char('_') + QString::fromLatin1(digest);
}

KXFotoKit KXFoto::createKit() const
{
    return KXFotoKit::read(*this);
}

KXFotoList KXFotoList::videoFrames() const
{
    KXFotoList frames;
    std::copy_if(begin(), end(), std::back_inserter(frames), &KXFotoAccess::isVideoFrame);
    return frames;
}

KXFotoList KXFotoList::withoutVideoFrames() const
{
    KXFotoList rest;
    std::copy_if(begin(), end(), std::back_inserter(rest),
                 [](const KXFoto& foto) { return !KXFotoAccess::isVideoFrame(foto); });
    return rest;
}

KXFotoList KXFotoList::onlyHealthy() const
{
    KXFotoList healthy;
    std::copy_if(begin(), end(), std::back_inserter(healthy), [](const KXFoto& foto) {
        return !foto.isVideo() && !KXFotoStatusRegistry::instance()->isFotoUnhealthy(foto);
    });
    return healthy;
}

void KXFotoList::removeLocrMapPreviews()
{
    // remove_if() only moves the photos to keep to the front, in order; erase() then cuts off the
    // rest.
    erase(std::remove_if(begin(), end(), &KXFotoAccess::isLocrMapPreview), end());
}

bool KXFotoList::intersects(const KXFotoList& other) const
{
    return std::any_of(begin(), end(), [&other](const KXFoto& foto) { return other.contains(foto); });
}

KXFotoList KXFotoList::filterVideos(bool videos) const
{
    KXFotoList result;
    for (const KXFoto& foto : *this) {
        if (foto.isVideo() == videos)
            result << foto;
    }
    return result;
}

bool KXFotoList::isSuitableForVideoInfoWindow() const
{
    for (const KXFoto& foto : *this) {
        if (foto.isVideo())
            return true;
    }
    return false;
}

bool KXFotoList::containsFotos(const QMimeData* mimeData)
{
    if (!mimeData)
        return false;
    if (mimeData->hasFormat(mimeType()))
        return true;
    for (const QUrl& url : mimeData->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

KXFotoList::KXFotoList(const QMimeData* mimeData, const KXFotoSafeContainer* safeContainer)
{
    if (!mimeData)
        return;
    // The program's own format wins: when it is present the URLs are not looked at, even if it
    // yields no photo.
    if (mimeData->hasFormat(mimeType())) {
        const QDir base(safeContainer ? safeContainer->folder() : QString());
        const QStringList lines = QString::fromUtf8(mimeData->data(mimeType())).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QString path = line.trimmed();
            // A path is used as it stands when it is absolute or when there is no container to
            // resolve it against. Blank lines, such as the one after a final line break, give no
            // photo.
            if (!path.isEmpty())
                append(KXFoto(QDir::isAbsolutePath(path) || !safeContainer ? path : base.filePath(path)));
        }
        return;
    }
    for (const QUrl& url : mimeData->urls()) {
        if (url.isLocalFile())
            append(KXFoto(url.toLocalFile()));
    }
}

KXFotoList KXFotoList::filterGeoReferenced() const
{
    KXFotoList result;
    for (const KXFoto& foto : *this) {
        if (KXFotoAccess::geoPosition(foto, 0, false).isValid())
            result << foto;
    }
    return result;
}

KXGeoPositionRect KXFotoList::gpsBoundingBox() const
{
    QList<KXGeoPosition> positions;
    for (const KXFoto& foto : *this) {
        const KXGeoPosition position = KXFotoAccess::geoPosition(foto, 0, false);
        if (position.isValid())
            positions << position;
    }
    // A bounding box is asked for only when there is at least one position to enclose.
    return positions.isEmpty() ? KXGeoPositionRect() : KXGeoPositionRect::boundingBox(positions);
}

KXFotoList KXFotoList::videosNotSuitableForTransfer() const
{
    KXFotoList result;
    for (const KXFoto& foto : *this) {
        if (foto.isVideo() && !KXVideo::create(foto, false).isSuitableForTransfer())
            result << foto;
    }
    return result;
}

KXFotoList KXFotoList::sorted(KXFotoSortOption option, bool ascending) const
{
    // Any other option has no key to sort by, so the list goes back unchanged.
    if (option != KXFotoSortName && option != KXFotoSortDate && option != KXFotoSortDateTaken)
        return *this;
    // One key per photo, not one look-up at every comparison.
    using Key = std::pair<qint64, QString>;
    std::vector<Key> keys;
    keys.reserve(size_t(size()));
    // By name the number is 0 for each photo, so the file name decides and no file time is read.
    // By date the time decides, and the path settles ties.
    for (const KXFoto& foto : *this)
        keys.emplace_back(option == KXFotoSortName ? 0 : takenAt(foto),
                          option == KXFotoSortName ? foto.fileName() : foto.path());
    // Descending order swaps the operands and does not negate the result: equal keys must compare
    // as false both ways, or the sort would lack a valid order and equal photos would not keep
    // theirs.
    const auto before = [ascending](const Key& a, const Key& b) { return ascending ? a < b : b < a; };
    // Photos mostly come in the order they were taken: such a list is
    // shared as it is instead of copied photo by photo.
    if (std::is_sorted(keys.begin(), keys.end(), before))
        return *this;
    // Sorts positions and leaves keys and photos where they are: the names c, a, b give the order
    // 1, 2, 0, from which the result is read.
    std::vector<int> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&keys, &before](int a, int b) { return before(keys[a], keys[b]); });
    KXFotoList result;
    result.reserve(size());
    for (int index : order)
        result.append(at(index));
    return result;
}

QList<KXFotoList> KXFotoList::splitEvenly(int count) const
{
    QList<KXFotoList> parts;
    int taken = 0;
    for (int i = 0; i < count; ++i) {
        // The first size() % count parts take one photo more: 10 photos in 4 parts give 3, 3, 2,
        // 2. With more parts than photos the last ones are empty. A count below 1 never enters the
        // loop, so there is no division by zero.
        const int share = size() / count + (i < size() % count ? 1 : 0);
        KXFotoList part;
        part.append(mid(taken, share));
        parts << part;
        taken += share;
    }
    return parts;
}

KXFotoList KXFotoList::representativeSubset(int count) const
{
    if (count >= size())
        return *this;
    KXFotoList result;
    // The 0.5 aims at the middle of each stretch: 3 out of 10 photos gives 1.67, 5 and 8.33, cut
    // to the indexes 1, 5 and 8. As count is below size() here, each stretch is longer than one
    // photo and no index comes twice.
    for (int i = 0; i < count; ++i)
        result << at(int((i + 0.5) * size() / count));
    return result;
}
