#include "KXWholeDoublePageZoom.h"

#include "KXGraphicsPagesView.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"

#include <QEvent>

KXWholeDoublePageZoom::KXWholeDoublePageZoom(KXPhotoFunController* editor, KXGraphicsPagesView* canvas,
                                             QObject* parent)
    : QObject(parent), myEditor(editor), myCanvas(canvas)
{
    canvas->installEventFilter(this);
    // Scroll bars coming or going change the viewport alone: the double
    // page is centred again in what is left.
    canvas->viewport()->installEventFilter(this);
    // A zoom of the user's (slider, wheel, keys) or of the editor's ends following.
    connect(canvas, &KXGraphicsPagesView::zoomChanged, this, [this] {
        if (!myApplying)
            myFollowing = false;
    });
    // The canvas shows the new double page first, then it is fitted.
    connect(editor->pageNavigationController(), &KXPageNavigationController::currentSceneChanged, this,
            [this] {
                if (myFollowing)
                    apply();
            },
            Qt::QueuedConnection);
}

void KXWholeDoublePageZoom::showWholeDoublePage()
{
    follow(0);
}

void KXWholeDoublePageZoom::fitWhenTooLarge()
{
    // Without a product there is nothing to keep in view.
    if (!myEditor->currentScene()) {
        myFollowing = false;
        return;
    }
    // Asked again while fitting, the editor's zoom is still the one from before.
    const bool zoomIsOurs = myFollowing && myCanvas->zoomFactor() == myLastApplied;
    follow(zoomIsOurs && myLargestZoom > 0 ? myLargestZoom : myCanvas->zoomFactor());
}

KXWholeDoublePageZoom* KXWholeDoublePageZoom::of(KXPhotoFunController* editor, KXGraphicsPagesView* canvas)
{
    if (auto* existing = canvas->findChild<KXWholeDoublePageZoom*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new KXWholeDoublePageZoom(editor, canvas, canvas);
}

int KXWholeDoublePageZoom::fittingZoom(KXGraphicsPagesView* canvas, const QRectF& doublePage)
{
    const QSize visible = canvas->maximumViewportSize() - QSize(4, 4);
    const qreal pixelsPerUnitAndPercent = canvas->transform().m11() / qMax(1, canvas->zoomFactor());
    if (doublePage.isEmpty() || visible.isEmpty() || pixelsPerUnitAndPercent <= 0)
        return canvas->zoomFactor();
    const qreal fit = qMin(visible.width() / doublePage.width(), visible.height() / doublePage.height());
    return qMax(1, int(0.97 * fit / pixelsPerUnitAndPercent));
}

bool KXWholeDoublePageZoom::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == myCanvas || watched == myCanvas->viewport()) && event->type() == QEvent::Resize && myFollowing)
        apply();
    return QObject::eventFilter(watched, event);
}

void KXWholeDoublePageZoom::follow(int largestZoom)
{
    myLargestZoom = largestZoom;
    myFollowing = true;
    apply();
}

void KXWholeDoublePageZoom::apply()
{
    KXScene* scene = myEditor->currentScene();
    if (!scene)
        return;
    int zoom = fittingZoom(myCanvas, scene->sceneRect());
    if (myLargestZoom > 0)
        zoom = qMin(zoom, myLargestZoom);
    myApplying = true;
    myCanvas->setZoomFactor(zoom);
    myLastApplied = myCanvas->zoomFactor();
    myCanvas->centerOn(scene->sceneRect().center());
    myApplying = false;
}
