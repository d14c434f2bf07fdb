#pragma once

#include "KXGraphicsPagesView.h"

#include <QElapsedTimer>

// The page canvas, noting after a turn when it first drew every photo with
// a picture (a preview counts) and when with its sharp picture.
class PageTurnCanvas : public KXGraphicsPagesView
{
public:
    explicit PageTurnCanvas(QWidget* parent = nullptr);
    // Shows the double page and starts the clock of the turn.
    void turnTo(KXScene* scene);
    // Milliseconds after the turn; -1 before it happened.
    double picturesAtMs() const { return myPicturesAtMs; }
    double sharpAtMs() const { return mySharpAtMs; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QElapsedTimer myClock;
    double myPicturesAtMs = -1;
    double mySharpAtMs = -1;
};
