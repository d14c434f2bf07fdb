#include "KXThumbnailCache.h"

#include "KXFileState.h"
#include "KXProcessors.h"
#include "KXSharedThumbnails.h"
#include "KXShownImageReader.h"
#include "KXThreadPriority.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
// A double page of the canvas and the whole storyboard fit several times.
const qint64 DEFAULT_MAX_BYTES = 64 * 1024 * 1024;

int roundedUp(int pixels)
{
    const int step = KXThumbnailCache::SIZE_STEP;
    return qMax(1, (pixels + step - 1) / step) * step;
}

bool isDrawing(const QByteArray& format)
{
    return format == "svg" || format == "svgz";
}

// The part of a key naming the photo as it is now: path and modification time.
QString stampOf(const QString& key)
{
    return key.left(key.lastIndexOf(QLatin1Char('|')) + 1);
}

QString previewKeyOf(const QString& key)
{
    return stampOf(key) + QStringLiteral("preview");
}

// Frames whose picture is bigger than the largest shared preview: their
// sharp picture is a full decode away, their preview a small PNG.
bool isAbovePreviews(const QSize& frame)
{
    return qMax(roundedUp(frame.width()), roundedUp(frame.height())) > KXSharedThumbnails::LARGEST_SIDE;
}
}

KXThumbnailCache::Reader::Reader(KXThumbnailCache* cache) : myCache(cache)
{
    // Started again for every read; the cache owns it.
    setAutoDelete(false);
}

void KXThumbnailCache::Reader::run()
{
    KXThreadPriority::lowerCurrentThread(KXThreadPriority::PICTURE_NICENESS);
    myCache->readNextWaiting();
}

namespace {
// Image plugins go with the program's statics, after the application
// object: no reader may still use them then.
void stopReadingWhenTheApplicationGoes()
{
    if (KXThumbnailCache::exists())
        KXThumbnailCache::instance()->stopReading();
}
}

KXThumbnailCache::KXThumbnailCache()
    : myImages(int(DEFAULT_MAX_BYTES / 1024)), myReader(this), myReaderCount(qMax(1, KXProcessors::usable() - 1))
{
    qAddPostRoutine(stopReadingWhenTheApplicationGoes);
    // The announcements come on the GUI thread, whichever thread asked first.
    if (QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
    myReaders.setMaxThreadCount(myReaderCount);
    connect(this, &KXThumbnailCache::readsFinished, this, &KXThumbnailCache::takeInReads, Qt::QueuedConnection);
}

QString KXThumbnailCache::keyOf(const QString& path, const QSize& frame) const
{
    const KXFileState file = KXFileState::of(path);
    if (!file.isFile)
        return QString();
    const QString size = frame.isEmpty()
                             ? QStringLiteral("max")
                             : QStringLiteral("%1x%2").arg(roundedUp(frame.width())).arg(roundedUp(frame.height()));
    return path + QLatin1Char('|') + QString::number(file.modifiedNs) + QLatin1Char('|') + size;
}

namespace {
// A photo bigger than the picture wanted (at most the largest shared
// preview) comes from the desktop's shared previews when one is current;
// else it is decoded at the size of the preview that serves it next time,
// which is kept there (by the caller after handing the picture out, where
// it asks for it). A null image where the previews do not apply.
QImage readThroughSharedPreviews(const QString& path, KXShownImageReader& reader, const QSize& wanted,
                                 QImage* previewToStore)
{
    const QSize full = reader.shownSize();
    const int side = qMax(wanted.width(), wanted.height());
    if (!full.isValid() || !wanted.isValid() || isDrawing(reader.format()) || wanted.width() >= full.width()
        || side > KXSharedThumbnails::LARGEST_SIDE)
        return QImage();
    const auto fitted = [&wanted](const QImage& image) {
        return image.size() == wanted ? image : image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage stored = KXSharedThumbnails::find(path, side);
    if (!stored.isNull())
        return fitted(stored);
    const int previewSide = side <= KXSharedThumbnails::LARGEST_SIDE / 2 ? KXSharedThumbnails::LARGEST_SIDE / 2
                                                                        : KXSharedThumbnails::LARGEST_SIDE;
    const QSize previewSize = full.scaled(previewSide, previewSide, Qt::KeepAspectRatio);
    if (previewSize.width() >= full.width())
        return QImage();
    const QImage preview = reader.read(previewSize);
    if (preview.isNull())
        return QImage();
    if (previewToStore)
        *previewToStore = preview;
    else
        KXSharedThumbnails::store(path, preview);
    return fitted(preview);
}
}

QImage KXThumbnailCache::read(const QString& path, const QSize& frame, QImage* previewToStore)
{
    KXShownImageReader reader(path);
    // The frame to cover is one of the shown (turned) picture.
    const QSize full = reader.shownSize();
    // Drawings have no pixels of their own: they are drawn at the size asked.
    const bool drawing = isDrawing(reader.format());
    QSize wanted;
    if (full.isValid()) {
        wanted = frame.isEmpty() ? full : full.scaled(QSize(roundedUp(frame.width()), roundedUp(frame.height())),
                                                      Qt::KeepAspectRatioByExpanding);
        if (qMax(wanted.width(), wanted.height()) > MAX_SIDE)
            wanted = full.scaled(MAX_SIDE, MAX_SIDE, Qt::KeepAspectRatio);
        // Photos are never read bigger than they are.
        if (!drawing && wanted.width() >= full.width())
            wanted = full;
        wanted = wanted.expandedTo(QSize(1, 1));
    }
    if (const QImage preview = readThroughSharedPreviews(path, reader, wanted, previewToStore); !preview.isNull())
        return preview;
    QImage image = reader.read(wanted);
    if (!image.isNull() && qMax(image.width(), image.height()) > MAX_SIDE)
        image = image.scaled(MAX_SIDE, MAX_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The sharp picture of a big frame leaves the preview it stands in for
    // next time, here or after a restart.
    if (previewToStore && !drawing && qMax(image.width(), image.height()) > KXSharedThumbnails::LARGEST_SIDE
        && !KXSharedThumbnails::isStored(path, KXSharedThumbnails::LARGEST_SIDE))
        *previewToStore = image;
    return image;
}

QImage KXThumbnailCache::cached(const QString& key)
{
    const QImage* image = myImages.object(key);
    return image ? *image : QImage();
}

void KXThumbnailCache::keep(const QString& key, const QString& path, const QImage& image)
{
    myImages.insert(key, new QImage(image), qMax(1, int(image.sizeInBytes() / 1024)));
    myLatestKeys.insert(path, key);
}

QImage KXThumbnailCache::thumbnail(const QString& path, const QSize& frame)
{
    const QString key = keyOf(path, frame);
    if (key.isEmpty())
        return QImage();
    {
        std::lock_guard<std::mutex> lock(myMutex);
        const QImage image = cached(key);
        if (!image.isNull())
            return image;
    }
    const QImage image = read(path, frame);
    if (image.isNull())
        return image;
    std::lock_guard<std::mutex> lock(myMutex);
    keep(key, path, image);
    return image;
}

QImage KXThumbnailCache::requestThumbnail(const QString& path, const QSize& frame, bool* pending, Urgency urgency)
{
    if (pending)
        *pending = false;
    const QString key = keyOf(path, frame);
    if (key.isEmpty())
        return QImage();
    std::unique_lock<std::mutex> lock(myMutex);
    const QImage image = cached(key);
    if (!image.isNull() || myFailed.contains(key))
        return image;
    if (pending)
        *pending = true;
    if (!myPending.contains(key)) {
        myPending.insert(key);
        Read waiting;
        waiting.generation = myGeneration;
        waiting.key = key;
        waiting.path = path;
        waiting.frame = frame;
        waiting.later = urgency == Urgency::Later;
        myWaiting.insert(key, waiting);
        myWaitingOrder.add(key, waiting.later, qMax(frame.width(), frame.height()));
        myReaders.start(&myReader);
    } else if (urgency == Urgency::Shown) {
        // Shown now: no longer after the others.
        myWaitingOrder.promote(key);
        const auto waiting = myWaiting.find(key);
        if (waiting != myWaiting.end())
            waiting->later = false;
    }
    return standIn(lock, path, key, frame);
}

QImage KXThumbnailCache::standIn(std::unique_lock<std::mutex>& lock, const QString& path, const QString& key,
                                 const QSize& frame)
{
    // The picture kept for another frame, when it shows the photo as it is.
    const QString stamp = stampOf(key);
    const QString latest = myLatestKeys.value(path);
    if (latest.startsWith(stamp)) {
        const QImage kept = cached(latest);
        if (!kept.isNull())
            return kept;
    }
    if (!isAbovePreviews(frame) || myWithoutPreview.contains(stamp))
        return QImage();
    const QString previewKey = previewKeyOf(key);
    const QImage kept = cached(previewKey);
    if (!kept.isNull())
        return kept;
    const int generation = myGeneration;
    lock.unlock();
    QImage preview = KXSharedThumbnails::find(path, KXSharedThumbnails::LARGEST_SIDE);
    if (preview.isNull())
        preview = KXSharedThumbnails::find(path, KXSharedThumbnails::LARGEST_SIDE / 2);
    lock.lock();
    // Forgotten meanwhile: whatever was read belongs to the photos before.
    if (generation != myGeneration || !myPending.contains(key))
        return preview;
    if (preview.isNull())
        myWithoutPreview.insert(stamp);
    else
        myImages.insert(previewKey, new QImage(preview), qMax(1, int(preview.sizeInBytes() / 1024)));
    return preview;
}

int KXThumbnailCache::laterReaders() const
{
    return qMax(1, myReaderCount / 2);
}

void KXThumbnailCache::readNextWaiting()
{
    Read next;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // Shown pictures first, the biggest frame first among them: the
        // canvas the user works on before the storyboard's small pictures.
        // Cleared meanwhile: one start of the reader per read, nothing left.
        if (myWaitingOrder.isEmpty())
            return;
        if (myWaitingOrder.firstIsLater()) {
            if (myLaterReads >= laterReaders()) {
                // The other readers stay free for shown pictures; a read
                // ending starts this one again.
                ++myHeldStarts;
                return;
            }
            ++myLaterReads;
        }
        const QString chosen = myWaitingOrder.first();
        myWaitingOrder.remove(chosen);
        next = myWaiting.take(chosen);
    }
    next.image = read(next.path, next.frame, &next.previewToStore);
    bool startHeld = false;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myFinished.append(next);
        if (next.later)
            --myLaterReads;
        // A start held back goes on once a later read may run again. Any
        // read's end looks: a start held for a later read may have been
        // taken by a shown one, its own start then held instead.
        startHeld = myHeldStarts > 0 && myLaterReads < laterReaders();
        if (startHeld)
            --myHeldStarts;
    }
    if (startHeld)
        myReaders.start(&myReader);
    emit readsFinished();
    // After the sharp picture went out: the canvas does not wait for this.
    // Only while the photo is still the one decoded.
    if (!next.previewToStore.isNull() && keyOf(next.path, next.frame) == next.key)
        KXSharedThumbnails::store(next.path, next.previewToStore);
}

void KXThumbnailCache::takeInReads()
{
    QList<Read> finished;
    QStringList announced;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        finished.swap(myFinished);
        for (const Read& done : qAsConst(finished)) {
            // Read for images forgotten since.
            if (done.generation != myGeneration)
                continue;
            myPending.remove(done.key);
            if (done.image.isNull()) {
                myFailed.insert(done.key);
            } else {
                keep(done.key, done.path, done.image);
                // The sharp picture replaces the preview that stood in for it,
                // and leaves one in the shared previews when there was none.
                myImages.remove(previewKeyOf(done.key));
                if (!done.previewToStore.isNull())
                    myWithoutPreview.remove(stampOf(done.key));
            }
            announced.append(done.path);
        }
    }
    for (const QString& path : qAsConst(announced))
        emit thumbnailReady(path);
}

bool KXThumbnailCache::contains(const QString& path, const QSize& frame) const
{
    const QString key = keyOf(path, frame);
    std::lock_guard<std::mutex> lock(myMutex);
    return !key.isEmpty() && myImages.contains(key);
}

bool KXThumbnailCache::isIdle() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myPending.isEmpty();
}

void KXThumbnailCache::waitUntilIdle()
{
    myReaders.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

qint64 KXThumbnailCache::maxBytes() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return qint64(myImages.maxCost()) * 1024;
}

void KXThumbnailCache::setMaxBytes(qint64 bytes)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myImages.setMaxCost(int(qMax<qint64>(1, bytes / 1024)));
}

qint64 KXThumbnailCache::cachedBytes() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return qint64(myImages.totalCost()) * 1024;
}

void KXThumbnailCache::clear()
{
    std::lock_guard<std::mutex> lock(myMutex);
    ++myGeneration;
    myWaiting.clear();
    myWaitingOrder.clear();
    myImages.clear();
    myLatestKeys.clear();
    myPending.clear();
    myFailed.clear();
    myWithoutPreview.clear();
}

void KXThumbnailCache::stopReading()
{
    clear();
    myReaders.clear();
    myReaders.waitForDone();
}
