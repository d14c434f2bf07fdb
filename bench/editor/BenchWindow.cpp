/*
 * Times the opening of a project in a real window. open() drops the previous project, restarts the
 * clock and heartbeat, builds the model and hands it to both views, then runs a nested event loop
 * until the pictures are in. Canvas and heartbeat read the same clock, so their figures share one
 * zero point.
 */
#include "BenchWindow.h"

#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXSceneListModel.h"
#include "KXThumbnailCache.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QVBoxLayout>

namespace {
const int HEARTBEAT_MS = 10;
const int GIVE_UP_MS = 60000;
}

BenchWindow::BenchWindow() : myCanvas(new BenchCanvas(&myClock, this)), myStoryboard(new QListView(this))
{
    resize(1280, 900);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(myCanvas, 1);
    layout->addWidget(myStoryboard);
    myStoryboard->setFixedHeight(150);
    myStoryboard->setViewMode(QListView::IconMode);
    myStoryboard->setFlow(QListView::LeftToRight);
    myStoryboard->setWrapping(false);
    myStoryboard->setIconSize(KXSceneListModel::THUMBNAIL_SIZE);
    myHeartbeat.setInterval(HEARTBEAT_MS);
    myHeartbeat.setTimerType(Qt::PreciseTimer);
    connect(&myHeartbeat, &QTimer::timeout, this, &BenchWindow::beat);
}

BenchWindow::~BenchWindow()
{
    // The child widgets outlive the members holding the models, so they must let go of them here.
    close();
}

void BenchWindow::beat()
{
    const qint64 now = myClock.nsecsElapsed();
    myLongestGapNs = qMax(myLongestGapNs, now - myLastBeatNs);
    myLastBeatNs = now;
}

BenchWindow::Opening BenchWindow::open(const QString& projectFile)
{
    close();
    show();
    QCoreApplication::processEvents();
    Opening result;
    myClock.start();
    myLastBeatNs = 0;
    myLongestGapNs = 0;
    myCanvas->forgetPaints();
    myHeartbeat.start();
    // No beat can run during this call: a parse and build of 400 ms shows up as one gap of at
    // least 400 ms.
    myModel.reset(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(projectFile))));
    result.openMs = myClock.nsecsElapsed() / 1e6;
    if (!myModel)
        return result;
    myScenes = std::make_unique<KXSceneListModelStoryBoard>(myModel.get());
    myStoryboard->setModel(myScenes.get());
    myCanvas->setPageBundle(myModel->scenes().value(0));
    myCanvas->viewport()->update();
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        // A complete canvas alone is not enough, as storyboard pictures may still be pending.
        // After giving up, firstDoublePageMs can still be -1.
        if ((myCanvas->firstCompletePaintMs() >= 0 && !picturesPending()) || myClock.elapsed() > GIVE_UP_MS)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    // The last pictures arrived: one more turn draws them.
    QCoreApplication::processEvents();
    result.everythingDrawnMs = myClock.nsecsElapsed() / 1e6;
    myHeartbeat.stop();
    // Counts the stretch since the last timer beat, which would otherwise be lost.
    beat();
    result.longestBlockMs = myLongestGapNs / 1e6;
    result.firstDoublePageMs = myCanvas->firstCompletePaintMs();
    return result;
}

bool BenchWindow::picturesPending()
{
    return !KXThumbnailCache::instance()->isIdle();
}

void BenchWindow::waitForPictures()
{
    KXThumbnailCache::instance()->waitUntilIdle();
    QCoreApplication::processEvents();
}

void BenchWindow::close()
{
    // Both views are detached before the objects they show are deleted, and the scene list goes
    // before the model it was built on.
    myCanvas->setPageBundle(nullptr);
    myStoryboard->setModel(nullptr);
    myScenes.reset();
    myModel.reset();
}
