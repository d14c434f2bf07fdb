#pragma once

#include <QObject>

class KXGraphicsPagesView;
class KXPhotoFunController;

// Zooms the page canvas so that the whole current double page lies inside
// it, and keeps it so while the canvas changes its size or another double
// page comes, until someone else zooms. On opening a product the editor's
// own zoom stays unless the double page would not fit at it.
class KXWholeDoublePageZoom : public QObject
{
    Q_OBJECT

public:
    KXWholeDoublePageZoom(KXPhotoFunController* editor, KXGraphicsPagesView* canvas, QObject* parent);
    // The one of the canvas, made on first use: two would each take the
    // other's zoom for someone else's and stop.
    static KXWholeDoublePageZoom* of(KXPhotoFunController* editor, KXGraphicsPagesView* canvas);

    // "Ganze Doppelseite": the double page as large as the canvas allows.
    void showWholeDoublePage();
    // The zoom shown now, or less where the double page would not fit.
    void fitWhenTooLarge();
    bool isFollowing() const { return myFollowing; }

    // The zoom in per cent at which the double page fits the canvas with a
    // small border; the canvas's own zoom when there is nothing to fit.
    static int fittingZoom(KXGraphicsPagesView* canvas, const QRectF& doublePage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(int largestZoom);
    void apply();

    KXPhotoFunController* myEditor;
    KXGraphicsPagesView* myCanvas;
    bool myFollowing = false;
    bool myApplying = false;
    // 0: as large as fits.
    int myLargestZoom = 0;
    int myLastApplied = 0;
};
