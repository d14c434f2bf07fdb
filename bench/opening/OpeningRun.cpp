/*
 * Drives the real main window through opening, dropping and editing, and times each step. Every
 * measurement has the same shape: start a clock and the heartbeat, make the call, then run a
 * nested event loop in which a 1 ms timer checks whether the work is over, so that the window goes
 * on painting meanwhile. open() comes first, since drop() and edit() work on the product and
 * canvas it leaves in the editor. All three share one heartbeat, so they cannot overlap, and mark
 * the product unmodified once they have measured it.
 */
#include "BenchClock.h"
#include "ManyPhotosAnswer.h"
#include "OpeningRun.h"

#include "ResidentMemory.h"

#include "KXApplicationController.h"
#include "KXApplicationFactory.h"
#include "KXBackgroundJobManager.h"
#include "KXGraphicsAdorner.h"
#include "KXAreaFotoAbstract.h"
#include "KXEditorDockBuilder.h"
#include "KXFotoAccess.h"
#include "KXFotoChecker.h"
#include "KXFotoListDropControllerOffArea.h"
#include "KXGraphicsPagesView.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXOpenedPhotosCheck.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXProjectFileWriter.h"
#include "KXRequest.h"
#include "KXSaveInBackground.h"
#include "KXScene.h"
#include "KXThumbnailCache.h"
#include "KXUndoController.h"
#include "KXUndoControllerManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>

namespace {
// Three minutes for each wait; a step that never finishes then counts as failed instead of hanging
// the benchmark.
const int GIVE_UP_MS = 180000;

double parseFloorMs(const QString& projectFile)
{
    // Started before the file is opened, so opening and reading count too. A file that cannot be
    // read or parsed gives 0.
    QElapsedTimer clock;
    clock.start();
    QFile file(projectFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QDomDocument document;
    document.setContent(file.readAll());
    return document.documentElement().isNull() ? 0 : msSince(clock);
}

// The double page shown is one of the opened product's and drawn whole.
bool drawnWithPhotos(const KXGraphicsPagesView* canvas, const KXModel* product)
{
    // Right after a load the canvas may still hold a scene of another product, so being free of
    // placeholders is not enough.
    return product && canvas && canvas->currentScene() && product->scenes().contains(canvas->currentScene())
           && !canvas->showsPlaceholders();
}

double decodeFloorMs(const KXGraphicsPagesView* canvas)
{
    // Turns scene units into device pixels, so that photos are decoded at the size the screen
    // needs. The canvas must have a current scene here.
    const qreal scale = canvas->transform().m11() * canvas->devicePixelRatioF();
    QElapsedTimer clock;
    clock.start();
    for (const KXAreaAbstract* area : canvas->currentScene()->areas()) {
        const auto* photo = qobject_cast<const KXAreaFotoAbstract*>(area);
        if (!photo || !photo->hasContent())
            continue;
        QImageReader reader(photo->foto().path());
        // At least one pixel each way, so a tiny frame never asks for an empty size. The photo is
        // scaled to cover the frame: 4000 x 3000 in a frame of 300 x 300 is decoded at 400 x 300.
        const QSize frame = (area->rect().size() * scale).toSize().expandedTo(QSize(1, 1));
        reader.setScaledSize(reader.size().scaled(frame, Qt::KeepAspectRatioByExpanding));
        reader.read();
    }
    return msSince(clock);
}
}

OpeningRun::OpeningRun()
{
    KXApplicationFactory().createMainWindow();
    KXMainWindow* window = KXMainWindow::instance();
    window->resize(1440, 900);
    window->show();
    QCoreApplication::processEvents();
    // The program builds the editor's docks in the turns after the start
    // page's first paint, long before a user opens a project: the openings
    // measured here find them built too.
    KXEditorDockBuilder::instance()->ensureBuilt();
    QCoreApplication::processEvents();
}

OpeningRun::Figures OpeningRun::open(const QString& projectFile, const QString& cacheRoot)
{
    Figures figures;
    // What the opening before left running ends first.
    KXOpenedPhotosCheck::instance()->waitUntilDone();
    KXThumbnailCache* pictures = KXThumbnailCache::instance();
    // Work still running may add pictures after the first clear, hence the second one once the
    // cache is idle.
    pictures->clear();
    pictures->waitUntilIdle();
    pictures->clear();
    // Nor does the program know the photos from an opening before.
    KXFotoChecker::forgetVerdicts();
    KXFotoAccess::forgetSizes();
    // The counter gives each opening a folder of its own, so no preview from an earlier one is
    // found there.
    const QString cache = QDir(cacheRoot).filePath(QString::number(++myOpenings));
    QDir().mkpath(cache);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    QCoreApplication::processEvents();

    // Measured before the peak is reset and the clock starts, so that this parsing counts in
    // neither.
    figures.parseFloorMs = parseFloorMs(projectFile);
    ResidentMemory::resetPeak();
    QElapsedTimer clock;
    clock.start();
    myHeartbeat.start();
    figures.opened = KXApplicationController::instance()->loadProjectFromFile(QFileInfo(projectFile), KXModelLoadNormal);
    figures.openMs = msSince(clock);
    KXModel* product = KXPhotoFunController::instance()->model();
    const KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    if (!figures.opened || !product || !canvas) {
        myHeartbeat.stop();
        return figures;
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // Zero means not drawn yet, so only the first sighting is kept. If the page is drawn at
        // 400 ms and the photo check ends at 900 ms, the figure stays 400 while the heartbeat runs
        // on to 900.
        if (figures.firstDoublePageMs == 0 && drawnWithPhotos(canvas, product))
            figures.firstDoublePageMs = msSince(clock);
        if ((figures.firstDoublePageMs > 0 && !KXOpenedPhotosCheck::instance()->isRunning())
            || clock.elapsed() > GIVE_UP_MS)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    myHeartbeat.stop();
    figures.longestBlockMs = myHeartbeat.longestMs();
    // Read before the decoding floor below, whose images would otherwise raise the peak.
    figures.peakMB = ResidentMemory::peakMB();
    // From here on, opened means that the double page was really drawn, not just that the load
    // succeeded.
    figures.opened = figures.firstDoublePageMs > 0;
    if (figures.opened)
        figures.decodeFloorMs = decodeFloorMs(canvas);
    // The next opening must not ask to save this one.
    product->setModified(false);
    return figures;
}

OpeningRun::DropFigures OpeningRun::drop(const QStringList& photos)
{
    DropFigures figures;
    KXModel* product = KXPhotoFunController::instance()->model();
    const KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    const KXPageList firstPages = product ? product->pages().filterPageNumbers(KXIntRange(1, 1)) : KXPageList();
    if (!canvas || firstPages.isEmpty())
        return figures;
    // Must be in place before run(), because the dialog is answered within that call. It is taken
    // away again after the wait, so later requests do not get this answer.
    answerManyPhotosWithInnerPages(product->rangeOfAllNormalPages().countElements());
    KXFotoList fotos;
    for (const QString& path : photos)
        fotos << KXFoto(path);
    const int before = product->fotos(KXAreaTypePhoto).size();

    QElapsedTimer clock;
    clock.start();
    myHeartbeat.start();
    KXFotoListDropControllerOffArea(fotos, KXPhotoFunPosition(firstPages.first(), {50, 50})).run();
    figures.dropMs = msSince(clock);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (drawnWithPhotos(canvas, product) || clock.elapsed() > GIVE_UP_MS)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    myHeartbeat.stop();
    KXRequest::setAnswerer(nullptr);
    figures.longestBlockMs = myHeartbeat.longestMs();
    // The loop also ends when time runs out, so the drawing is tested again. A book of 50 photos
    // must hold at least 450 after a drop of 400.
    figures.dropped = drawnWithPhotos(canvas, product) && product->fotos(KXAreaTypePhoto).size() >= before + photos.size();
    // The next opening must not ask to save this one.
    product->setModified(false);
    return figures;
}

double OpeningRun::longestBlock(const std::function<void()>& step, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // Started before the step, so a block within the step itself counts as well.
    myHeartbeat.start();
    step();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > GIVE_UP_MS)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    myHeartbeat.stop();
    // done() is asked once more after the loop, so it must stay true once the work is over. -1
    // marks a wait that ran out, as 0 could be a real figure.
    return done() ? myHeartbeat.longestMs() : -1;
}

OpeningRun::EditFigures OpeningRun::edit()
{
    EditFigures figures;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = editor->model();
    const KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    KXScene* scene = canvas ? canvas->currentScene() : nullptr;
    KXAreaAbstract* photo = nullptr;
    for (KXAreaAbstract* area : scene ? scene->areas() : KXAreaAbstractList()) {
        if (qobject_cast<KXAreaFotoAbstract*>(area)) {
            photo = area;
            break;
        }
    }
    if (!product || !photo)
        return figures;
    const QRectF before = photo->rect();
    const auto drawn = [&] { return drawnWithPhotos(canvas, product); };
    figures.moveBlockMs = longestBlock([&] { KXGraphicsAdorner(scene).moveAreasRelative({photo}, QPointF(20, 0)); },
                                       drawn);
    // The snapshot and the background jobs must both be over.
    const auto copied = [] {
        return !KXSaveInBackground::instance()->isTakingSnapshot() && KXBackgroundJobManager::instance()->waitUntilIdle(0);
    };
    // Autosaved before the undo, while the book still holds the move; the save after it then
    // writes the photo at its old place.
    figures.autosaveBlockMs = longestBlock([] { KXSaveInBackground::instance()->saveModel(); }, copied);
    KXUndoControllerManager::controller(product)->undo();
    bool written = false;
    // Connected before the save starts, so its signal cannot be missed. A failed write leaves the
    // flag false, and the wait runs out.
    const QMetaObject::Connection watch =
        QObject::connect(KXProjectFileWriter::instance(), &KXProjectFileWriter::written,
                         [&written](const QString&, bool ok, const QString&) { written = ok; });
    figures.saveBlockMs = longestBlock([editor] { editor->saveInBackground(); }, [&written] { return written; });
    // The lambda refers to a local variable, so it must not outlive this method.
    QObject::disconnect(watch);
    // Comparing the frame with the one noted at the start proves that the undo took back the move.
    figures.edited = figures.moveBlockMs >= 0 && figures.autosaveBlockMs >= 0 && written && photo->rect() == before;
    product->setModified(false);
    return figures;
}
