#pragma once

#include "KXSingleton.h"
#include "KXThumbnailReadOrder.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRunnable>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <mutex>

// Small, oriented images of photo files for the canvas, the storyboard and
// previews. Files are read at the size they are shown, so even large photos
// load quickly and take little memory; an entry is read again when its file
// changed. The images kept are bounded in bytes: the least recently used go
// first.
//
// Two ways to ask: thumbnail() reads a missing image at once (for callers
// that need the finished picture: previews, production, tests);
// requestThumbnail() never reads on the caller's thread but answers what is
// there and reads the rest in the background, announcing each image read
// with thumbnailReady() on the thread the cache lives in (the GUI thread).
class KXThumbnailCache : public QObject, public KXSingleton<KXThumbnailCache>
{
    Q_OBJECT
    friend class KXSingleton<KXThumbnailCache>;

public:
    // Longest side of the images kept.
    static const int MAX_SIDE = 640;
    // Shown sizes are rounded up to steps of this many pixels, so that a
    // picture shown at nearly the same size is read once.
    static const int SIZE_STEP = 64;

    // Pictures of views in front (the canvas) are read before those of
    // views beside them (the storyboard), which take half the readers at
    // most: a page turned to finds readers free.
    enum class Urgency { Shown, Later };

    // The image of the file, read now when missing; a null image when the
    // file cannot be read. With a size, the image is read just big enough
    // to cover a frame of that size in pixels; without, it fits MAX_SIDE.
    QImage thumbnail(const QString& path, const QSize& frame = QSize());
    // The image of the file for the frame when it is kept; else the image
    // kept for another frame, or a null image, and the file is read in the
    // background. Reading once more after a failure is not tried until the
    // file changes. A frame bigger than the largest shared preview is
    // answered with that preview meanwhile (read at once): decoding its
    // sharp picture takes a whole pass over the photo. Stand-ins show the
    // photo as it is now, never as it was before it changed.
    // Shown pictures are read before later ones, and bigger frames first.
    // pending tells whether the image for the frame is still to come.
    QImage requestThumbnail(const QString& path, const QSize& frame, bool* pending = nullptr,
                            Urgency urgency = Urgency::Shown);
    // Whether the image for the frame is kept (no stand-in).
    bool contains(const QString& path, const QSize& frame) const;

    // Images still being read in the background.
    bool isIdle() const;
    // Waits for the images being read and takes them in (with
    // thumbnailReady() emitted); for callers that need everything drawn.
    // Only on the cache's thread.
    void waitUntilIdle();

    qint64 maxBytes() const;
    void setMaxBytes(qint64 bytes);
    qint64 cachedBytes() const;
    // Forgets every image; images still being read are not kept.
    void clear();
    // Drops the images still to be read and waits for those being read,
    // whose results are then dropped too: before the program ends, the
    // readers must be done with the image plugins.
    void stopReading();

signals:
    // Reading an image of the file in the background ended: it is kept
    // now, or the file cannot be read.
    void thumbnailReady(const QString& path);
    // A reader has put a finished image into the hand-back list; queued to
    // the cache's thread, which takes it in.
    void readsFinished();

private:
    // One picture to read in the background, and what was read.
    struct Read
    {
        int generation = 0;
        QString key;
        QString path;
        QSize frame;
        bool later = false;
        QImage image;
        QImage previewToStore;
    };
    // The pool runs this one task object once per waiting read. The reads
    // travel through lists under myMutex, not in the task: the pool's own
    // queue is locked inside Qt, where the thread sanitizer cannot see it,
    // while our mutex makes each hand-off visible to it.
    class Reader : public QRunnable
    {
    public:
        explicit Reader(KXThumbnailCache* cache);
        void run() override;

    private:
        KXThumbnailCache* myCache;
    };

    KXThumbnailCache();
    QString keyOf(const QString& path, const QSize& frame) const;
    // What a picture of the photo as it is now stands in for the frame
    // while the right one is read; null when there is none. Called with
    // the lock held, which it lets go while it reads a shared preview.
    QImage standIn(std::unique_lock<std::mutex>& lock, const QString& path, const QString& key,
                   const QSize& frame);
    QImage cached(const QString& key);
    void keep(const QString& key, const QString& path, const QImage& image);
    int laterReaders() const;
    // On a reader thread: reads the waiting picture that comes first
    // (KXThumbnailReadOrder), or holds its start back for a later picture.
    void readNextWaiting();
    void takeInReads();
    // The picture for the frame; a picture to leave in the shared previews
    // afterwards, when the frame is bigger than they are and none is there.
    static QImage read(const QString& path, const QSize& frame, QImage* previewToStore = nullptr);

    mutable std::mutex myMutex;
    // Keyed by path, modification time and frame; cost in kilobytes.
    QCache<QString, QImage> myImages;
    // The last key kept per path: the stand-in for other frames.
    QHash<QString, QString> myLatestKeys;
    QSet<QString> myPending;
    QSet<QString> myFailed;
    // Photos (path and modification time) without a shared preview to stand in.
    QSet<QString> myWithoutPreview;
    int myGeneration = 0;
    QHash<QString, Read> myWaiting;
    KXThumbnailReadOrder myWaitingOrder;
    QList<Read> myFinished;
    Reader myReader;
    const int myReaderCount;
    // Later reads running, and reader starts held back for them.
    int myLaterReads = 0;
    int myHeldStarts = 0;
    QThreadPool myReaders;
};
