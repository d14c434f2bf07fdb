#pragma once

#include "KXGPXTrackSelection.h"
#include "KXSingleton.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <atomic>
#include <memory>

class QPainter;

// The tracks of a map as the page canvas lays them over its tiles (their
// cropping fade, lines and markers), drawn into a picture at the screen's
// resolution beside the window and kept: stroking long winding tracks
// held the window for hundreds of milliseconds at every paint. Until the
// picture of a new state is there, the map's last picture stands in,
// stretched to its place, and layerReady() asks for the paint again.
// Tracks of few points are drawn into their picture at once.
class KXTrackLayerCache : public QObject, public KXSingleton<KXTrackLayerCache>
{
    Q_OBJECT
    friend class KXSingleton<KXTrackLayerCache>;

public:
    // Tracks of more points than this in all are drawn aside.
    static constexpr int POINTS_DRAWN_AT_ONCE = 20000;

    // What the picture shows: the tracks of the section unit (a part of
    // the world's unit square) laid onto target (the painter's units),
    // widths times scale, the row highlighted flashing (-1: none), and the
    // fade outside the tracks over the section croppedUnit (none when
    // empty).
    struct Layer
    {
        KXGPXTrackSelection selection;
        QRectF unit;
        QRectF croppedUnit;
        QRectF target;
        double scale = 1.0;
        int highlighted = -1;

        bool operator==(const Layer& other) const;
        bool operator!=(const Layer& other) const { return !(*this == other); }
    };

    // Lays the layer of the map onto the painter. False while its picture
    // at the painter's resolution is still being made. The map's pictures
    // go with it.
    bool paint(QPainter& painter, const QObject* map, const Layer& layer);
    // Draws the layer straight onto the painter, as a rendering does.
    // waitForOutlines as KXGpxTrackRendererOsm takes it; false while an
    // outline was still missing.
    static bool paintDirectly(QPainter& painter, const Layer& layer, bool waitForOutlines);
    // The picture of the part of the layer's target at the size pixels.
    static QImage render(const Layer& layer, const QRectF& part, const QSize& pixels);

    // Lets go of every picture; what is being drawn is given up.
    void forget();
    // How many pictures are being drawn aside.
    int beingMade() const;
    // How many pictures are kept.
    int kept() const { return myPictures.size(); }

signals:
    // A picture drawn aside is at hand.
    void layerReady();

private:
    KXTrackLayerCache();

    struct Picture
    {
        QPointer<const QObject> map;
        Layer layer;
        // The part of the target it shows, at pixels per unit of the painter.
        QRectF part;
        double density = 0;
        QImage image;
        quint64 used = 0;
    };

    static int pointsOf(const Layer& layer);
    // The part of the target to draw at the density: the whole when its
    // picture is small enough, else what the device shows of it and a
    // margin around.
    static QRectF partToDraw(const QRectF& target, const QRectF& shown, double* density);
    const Picture* fitting(const QObject* map, const Layer& layer, const QRectF& shown, double density);
    const Picture* standIn(const QObject* map, const Layer& layer);
    void make(const Picture& wanted);
    void start(const Picture& wanted);
    void keep(const Picture& made);
    void letGoOfOldest();
    // What belongs to maps no longer there goes, with their tracks.
    void letGoOfGoneMaps();

    QList<Picture> myPictures;
    // Per map at most one picture is being drawn, and the newest one asked
    // for waits behind it.
    QList<Picture> myMaking;
    QList<Picture> myNext;
    quint64 myUses = 0;
    std::shared_ptr<std::atomic<bool>> myStop;
};
