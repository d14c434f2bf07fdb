/*
 * Times a page turn by the paints that follow it: turnTo() clears both marks and starts the clock,
 * and a paint sets each open mark once its condition holds.
 */
#include "PageTurnCanvas.h"

PageTurnCanvas::PageTurnCanvas(QWidget* parent) : KXGraphicsPagesView(parent) {}

void PageTurnCanvas::turnTo(KXScene* scene)
{
    myPicturesAtMs = -1;
    mySharpAtMs = -1;
    myClock.start();
    setPageBundle(scene);
    viewport()->update();
}

void PageTurnCanvas::paintEvent(QPaintEvent* event)
{
    KXGraphicsPagesView::paintEvent(event);
    if (!currentScene() || !myClock.isValid())
        return;
    const double now = myClock.nsecsElapsed() / 1e6;
    if (myPicturesAtMs < 0 && !waitsForPictures())
        myPicturesAtMs = now;
    if (mySharpAtMs < 0 && !showsPlaceholders())
        mySharpAtMs = now;
}
