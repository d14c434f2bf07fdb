#pragma once

#include "KXGraphicsPagesView.h"

#include <QElapsedTimer>

// The editor's page canvas, noting when it first showed its double page
// completely (no placeholder left).
class BenchCanvas : public KXGraphicsPagesView
{
public:
    explicit BenchCanvas(const QElapsedTimer* clock, QWidget* parent = nullptr);
    // Milliseconds on the clock at the first complete paint; -1 before it.
    double firstCompletePaintMs() const { return myFirstCompletePaintMs; }
    void forgetPaints() { myFirstCompletePaintMs = -1; }
    // Whether the last paint drew every picture of the double page.
    bool lastPaintComplete() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QElapsedTimer* myClock;
    double myFirstCompletePaintMs = -1;
};
