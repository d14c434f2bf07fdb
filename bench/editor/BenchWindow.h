#pragma once

#include "BenchCanvas.h"

#include <QElapsedTimer>
#include <QListView>
#include <QTimer>
#include <QWidget>
#include <memory>

class KXModel;
class KXSceneListModelStoryBoard;

// The editor as the user sees it after opening a product: the page canvas
// above the storyboard. A heartbeat every 10 ms measures how long the
// window stays blocked.
class BenchWindow : public QWidget
{
public:
    BenchWindow();
    ~BenchWindow() override;

    struct Opening
    {
        double openMs = 0;
        double longestBlockMs = 0;
        double firstDoublePageMs = 0;
        double everythingDrawnMs = 0;
    };
    // Opens the project file as the editor does (parse, build the product,
    // show its first double page and the storyboard) and waits until every
    // picture is drawn.
    Opening open(const QString& projectFile);
    KXModel* model() const { return myModel.get(); }
    BenchCanvas* canvas() const { return myCanvas; }
    // Pictures of the canvas or storyboard not drawn yet.
    static bool picturesPending();
    // Lets pending pictures arrive and be drawn.
    static void waitForPictures();
    void close();

private:
    void beat();

    QElapsedTimer myClock;
    QTimer myHeartbeat;
    qint64 myLastBeatNs = 0;
    qint64 myLongestGapNs = 0;
    BenchCanvas* myCanvas;
    QListView* myStoryboard;
    std::unique_ptr<KXModel> myModel;
    std::unique_ptr<KXSceneListModelStoryBoard> myScenes;
};
