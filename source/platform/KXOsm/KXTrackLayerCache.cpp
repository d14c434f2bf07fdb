/*
 * Paints the tracks of a map, short ones directly and long ones from pictures drawn on worker
 * threads. paint() looks for a picture with fitting(); without one it orders it through start(),
 * shows standIn() meanwhile and returns false. make() runs render() on a worker, and a queued call
 * brings the picture to keep(), which stores it, starts the map's waiting order and sends
 * layerReady(). Workers do not touch the lists myPictures, myMaking and myNext. A map has at most
 * one picture being drawn and one waiting.
 */
#include "KXTrackLayerCache.h"

#include "KXGpxTrackRendererOsm.h"
#include "KXOwnThreadPool.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QtConcurrent>

#include <cmath>

namespace {
// A picture of the whole map up to about a 4K screen; beyond, what the
// screen shows of the map and a margin.
constexpr double mostPixels = 4096.0 * 2048.0;
// Pictures kept for all maps together.
constexpr qint64 mostBytes = 160 * 1024 * 1024;
constexpr int mostPictures = 24;

// Two threads: the maps of a double page are drawn side by side, and the
// shared pool stays free for the photos.
QThreadPool& drawers()
{
    static KXOwnThreadPool pool(2);
    return pool;
}

bool sameDensity(double a, double b)
{
    // Half a percent of the larger value: 1.0 and 1.004 count as the same, 1.0 and 1.01 do not. An
    // exact comparison would order new pictures for mere rounding differences.
    return std::abs(a - b) <= 0.005 * qMax(a, b);
}

bool covers(const QRectF& part, const QRectF& shown)
{
    // A hair of rounding at the edges does not ask for a new picture.
    const double hair = 1e-6 * qMax(part.width(), part.height());
    return part.adjusted(-hair, -hair, hair, hair).contains(shown);
}

void drawPicture(QPainter& painter, const QRectF& part, const QImage& image)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(part, image);
    painter.restore();
}
}

// Whatever changes the drawing must be compared here; otherwise fitting() would hand out a picture
// drawn with other settings.
bool KXTrackLayerCache::Layer::operator==(const Layer& other) const
{
    return unit == other.unit && croppedUnit == other.croppedUnit && target == other.target && scale == other.scale &&
           highlighted == other.highlighted && selection == other.selection;
}

// Queued calls run in the thread the object lives in. The move makes keep() run in the
// application's thread, even if another thread was the first to create the cache.
KXTrackLayerCache::KXTrackLayerCache() : myStop(std::make_shared<std::atomic<bool>>(false))
{
    // layerReady() is sent from the thread of the window.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

int KXTrackLayerCache::pointsOf(const Layer& layer)
{
    qint64 points = 0;
    for (const KXGPXConfiguredTrack& track : layer.selection.tracks())
        points += track.track().points().size();
    // Summed in 64 bits and capped, so a huge selection cannot turn negative and pass for a small
    // one in paint().
    return int(qMin<qint64>(points, INT_MAX));
}

// Crops first and draws the tracks on top. The result is false while outlines are still pending in
// either step, which can only be expected without waitForOutlines.
bool KXTrackLayerCache::paintDirectly(QPainter& painter, const Layer& layer, bool waitForOutlines)
{
    bool complete = true;
    if (!layer.croppedUnit.isEmpty()) {
        const KXGpxTrackRendererOsm cropping(layer.selection, layer.croppedUnit, layer.target, layer.scale,
                                             waitForOutlines);
        cropping.crop(painter);
        complete = !cropping.outlinesPending();
    }
    const KXGpxTrackRendererOsm tracks(layer.selection, layer.unit, layer.target, layer.scale, waitForOutlines);
    tracks.renderWith(painter, layer.highlighted);
    return complete && !tracks.outlinesPending();
}

QImage KXTrackLayerCache::render(const Layer& layer, const QRectF& part, const QSize& pixels)
{
    if (part.isEmpty() || pixels.isEmpty())
        return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter applies the translation first, then the scale. For a part at (100, 50) of 200 by
    // 100 drawn into 400 by 200 pixels, the point (100, 50) lands on (0, 0) and (300, 150) on
    // (400, 200).
    painter.scale(pixels.width() / part.width(), pixels.height() / part.height());
    painter.translate(-part.topLeft());
    paintDirectly(painter, layer, true);
    return image;
}

// Chooses the part in three steps: the whole target, else the shown part with a margin, else the
// shown part alone. If even that is too large, the density is lowered: 4000 by 3000 at density 1
// are 12 million pixels against 8388608 allowed, so it falls to about 0.84. The caller must go on
// with the changed density.
QRectF KXTrackLayerCache::partToDraw(const QRectF& target, const QRectF& shown, double* density)
{
    const auto pixels = [density](const QRectF& rect) { return rect.width() * rect.height() * *density * *density; };
    if (pixels(target) <= mostPixels)
        return target;
    // A quarter of what is shown on every side, so that a little scrolling
    // needs no new picture.
    QRectF part = shown.adjusted(-shown.width() / 4, -shown.height() / 4, shown.width() / 4, shown.height() / 4) & target;
    if (pixels(part) > mostPixels)
        part = shown;
    if (pixels(part) > mostPixels)
        *density = std::sqrt(mostPixels / (part.width() * part.height()));
    return part;
}

const KXTrackLayerCache::Picture* KXTrackLayerCache::fitting(const QObject* map, const Layer& layer, const QRectF& shown,
                                                             double density)
{
    for (Picture& picture : myPictures) {
        if (picture.map == map && sameDensity(picture.density, density) && covers(picture.part, shown) &&
            picture.layer == layer) {
            picture.used = ++myUses;
            return &picture;
        }
    }
    return nullptr;
}

const KXTrackLayerCache::Picture* KXTrackLayerCache::standIn(const QObject* map, const Layer& layer)
{
    // The map's last picture of the same section in the same place: its
    // tracks before the change, or at the zoom before.
    const Picture* latest = nullptr;
    for (const Picture& picture : qAsConst(myPictures)) {
        // Tracks, highlighting, scale and density may differ here, unlike in fitting(). The most
        // recently used candidate wins.
        if (picture.map == map && picture.layer.unit == layer.unit && picture.layer.target == layer.target &&
            (!latest || picture.used > latest->used))
            latest = &picture;
    }
    return latest;
}

// True means that the painting is final, also when there is nothing to paint. False means that a
// picture is on its way and layerReady() will follow, after which the map has to paint again.
bool KXTrackLayerCache::paint(QPainter& painter, const QObject* map, const Layer& layer)
{
    if (!map || layer.unit.isEmpty() || layer.target.isEmpty())
        return true;
    if (pointsOf(layer) <= POINTS_DRAWN_AT_ONCE)
        return paintDirectly(painter, layer, true);
    const QTransform toDevice = painter.deviceTransform();
    // Device pixels per unit of length: a scale of 2 in both directions has the determinant 4 and
    // gives 2. Rotation does not change it.
    double density = std::sqrt(std::abs(toDevice.determinant()));
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    if (density <= 0 || !invertible)
        return true;
    QRectF shown = layer.target;
    if (const QPaintDevice* device = painter.device()) {
        const double ratio = device->devicePixelRatioF();
        // The device reports its size in logical pixels while the transform yields physical ones:
        // 800 wide at ratio 2 is 1600.
        shown &= fromDevice.mapRect(QRectF(0, 0, device->width() * ratio, device->height() * ratio));
    }
    if (shown.isEmpty())
        return true;
    const QRectF part = partToDraw(layer.target, shown, &density);
    // Asks only for what is shown, not for the part with its margin; otherwise every small scroll
    // would need a new picture. It comes after partToDraw() because pictures are stored with the
    // density that may have been lowered there.
    if (const Picture* found = fitting(map, layer, shown, density)) {
        drawPicture(painter, found->part, found->image);
        return true;
    }
    Picture wanted;
    wanted.map = map;
    wanted.layer = layer;
    wanted.part = part;
    wanted.density = density;
    // paint() runs often for the same map; the unique connection keeps it from adding a further
    // one each time.
    connect(map, &QObject::destroyed, this, &KXTrackLayerCache::letGoOfGoneMaps, Qt::UniqueConnection);
    start(wanted);
    if (const Picture* other = standIn(map, layer))
        drawPicture(painter, other->part, other->image);
    return false;
}

void KXTrackLayerCache::start(const Picture& wanted)
{
    for (const Picture& making : qAsConst(myMaking)) {
        if (making.map != wanted.map)
            continue;
        const bool same = sameDensity(making.density, wanted.density) && covers(making.part, wanted.part) &&
                          making.layer == wanted.layer;
        if (!same) {
            // The newest wish waits for the picture being drawn; older
            // wishes are past.
            for (int i = 0; i < myNext.size(); ++i) {
                if (myNext.at(i).map == wanted.map)
                    myNext.removeAt(i--);
            }
            myNext << wanted;
        }
        return;
    }
    make(wanted);
}

void KXTrackLayerCache::make(const Picture& wanted)
{
    myMaking << wanted;
    // The job holds its own reference to the flag, so it still sees the old one after forget() has
    // put a new one in place.
    const std::shared_ptr<std::atomic<bool>> stop = myStop;
    QtConcurrent::run(&drawers(), [this, wanted, stop] {
        Picture made = wanted;
        // Rounded up and at least 1: 333.3 units at density 1.5 are 499.95 and become 500 pixels.
        // A very thin part still gets an image.
        const QSize pixels(qMax(1, int(std::ceil(wanted.part.width() * wanted.density))),
                           qMax(1, int(std::ceil(wanted.part.height() * wanted.density))));
        made.image = render(wanted.layer, wanted.part, pixels);
        if (stop->load())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, made, stop] {
                // Checked again on arrival, since forget() may have run while this call was
                // waiting in the event queue.
                if (!stop->load())
                    keep(made);
            },
            Qt::QueuedConnection);
    });
}

void KXTrackLayerCache::keep(const Picture& made)
{
    letGoOfGoneMaps();
    if (!made.map)
        return;
    // The finished order must leave the list before make() below adds the next one for the same
    // map; removed later, the new order would vanish with it.
    for (int i = 0; i < myMaking.size(); ++i) {
        if (myMaking.at(i).map == made.map)
            myMaking.removeAt(i--);
    }
    // The map's pictures of other tracks are past; they held the tracks'
    // points.
    for (int i = 0; i < myPictures.size(); ++i) {
        if (myPictures.at(i).map == made.map && myPictures.at(i).layer.selection != made.layer.selection)
            myPictures.removeAt(i--);
    }
    myPictures << made;
    // The fresh picture gets the highest use number, so letGoOfOldest() reaches it last.
    myPictures.last().used = ++myUses;
    letGoOfOldest();
    for (int i = 0; i < myNext.size(); ++i) {
        if (myNext.at(i).map == made.map) {
            const Picture next = myNext.takeAt(i);
            make(next);
            break;
        }
    }
    // Sent after storing, so a map that paints in response finds its picture.
    emit layerReady();
}

void KXTrackLayerCache::letGoOfOldest()
{
    const auto bytes = [this] {
        qint64 sum = 0;
        for (const Picture& picture : qAsConst(myPictures))
            sum += picture.image.sizeInBytes();
        return sum;
    };
    // The last picture stays, even if it alone exceeds the limit. A picture of full size takes
    // about 32 MiB at 4 bytes per pixel, so about five of them fit.
    while (myPictures.size() > 1 && (myPictures.size() > mostPictures || bytes() > mostBytes)) {
        int oldest = 0;
        for (int i = 1; i < myPictures.size(); ++i) {
            if (myPictures.at(i).used < myPictures.at(oldest).used)
                oldest = i;
        }
        myPictures.removeAt(oldest);
    }
}

void KXTrackLayerCache::letGoOfGoneMaps()
{
    for (QList<Picture>* pictures : {&myPictures, &myMaking, &myNext}) {
        for (int i = 0; i < pictures->size(); ++i) {
            if (!pictures->at(i).map)
                pictures->removeAt(i--);
        }
    }
}

void KXTrackLayerCache::forget()
{
    // The old flag is raised first, for the jobs still running: they finish drawing but drop the
    // result. Later jobs get a new flag and are not affected. Clearing the lists alone would let a
    // late picture come back.
    myStop->store(true);
    myStop = std::make_shared<std::atomic<bool>>(false);
    myPictures.clear();
    myMaking.clear();
    myNext.clear();
}

int KXTrackLayerCache::beingMade() const
{
    // A map with one picture in work and one waiting counts twice.
    return myMaking.size() + myNext.size();
}
