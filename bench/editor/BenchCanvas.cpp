/*
 * Paints as its base view does and notes, on the caller's clock, when a scene first appeared
 * without placeholders; later paints leave that time unchanged.
 */
#include "BenchCanvas.h"

BenchCanvas::BenchCanvas(const QElapsedTimer* clock, QWidget* parent) : KXGraphicsPagesView(parent), myClock(clock) {}

bool BenchCanvas::lastPaintComplete() const
{
    return !showsPlaceholders();
}

void BenchCanvas::paintEvent(QPaintEvent* event)
{
    KXGraphicsPagesView::paintEvent(event);
    if (myFirstCompletePaintMs < 0 && currentScene() && lastPaintComplete())
        myFirstCompletePaintMs = myClock->nsecsElapsed() / 1e6;
}
