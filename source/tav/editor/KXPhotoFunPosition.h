#pragma once

#include <QPointF>
#include <QPointer>

#include "KXPage.h"

// A place on a page of the product: the page and a point on it in page
// units (tenths of a millimetre).
class KXPhotoFunPosition
{
public:
    KXPhotoFunPosition() = default;
    KXPhotoFunPosition(KXPage* page, const QPointF& point) : myPage(page), myPoint(point) {}

    KXPage* page() const { return myPage; }
    QPointF point() const { return myPoint; }
    bool isValid() const { return !myPage.isNull(); }
    // The same place given by the page it lies on: a point beyond the
    // page's right edge belongs to the next page of the double page.
    KXPhotoFunPosition normalized() const;

private:
    QPointer<KXPage> myPage;
    QPointF myPoint;
};
