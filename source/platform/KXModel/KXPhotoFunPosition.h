#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>

#include "KXPage.h"
#include "KXPageList.h"

// A place on a page of the product: the page and a rectangle on it in page
// units (tenths of a millimetre), turned clockwise by whole degrees about
// its centre. A position given by a point alone has an empty rectangle.
class KXPhotoFunPosition
{
public:
    KXPhotoFunPosition() = default;
    KXPhotoFunPosition(KXPage* page, const QPointF& point) : myPage(page), myRect(point, QSizeF()) {}
    KXPhotoFunPosition(KXPage* page, const QRectF& rect, int rotation)
        : myPage(page), myRect(rect), myRotation(rotation)
    {
    }

    KXPage* page() const { return myPage; }
    QPointF point() const { return myRect.topLeft(); }
    bool isValid() const { return !myPage.isNull(); }
    // The same place given by the page it lies on: a point beyond the
    // page's right edge belongs to the next page of the double page.
    KXPhotoFunPosition normalized() const;

    QRectF rect() const { return myRect; }
    void setRect(const QRectF& rect) { myRect = rect; }
    QSizeF size() const { return myRect.size(); }
    int rotation() const { return myRotation; }
    void setRotation(int degrees) { myRotation = degrees; }
    // The pages of the double page under the position's point; none when
    // the point lies beside all of them.
    QList<KXPage*> pages() const;
    QSizeF usablePageSize() const;
    // The pages of the double page that the turned rectangle reaches
    // into, in page order; production prints the position on them.
    KXPageList productionPages() const;
    bool intersects(const KXPage* page) const;
    // The same place given relative to the first page of the double page.
    KXPhotoFunPosition normalizeToFirstPageOfScene() const;
    // Keeps the rectangle on the double page; a rectangle larger than the
    // double page keeps its size and starts at its top-left corner.
    void clampToPages();
    // Shifts the rectangle so that its turned top-left corner lies on the page.
    void moveTopLeftRotatedIntoPage();
    // The rectangle's top-left corner after turning it about its centre.
    QPointF rotatedTopLeft() const;
    // A rectangle on a tilted double page is shown turned by the tilt;
    // these take the tilt off and put it on again.
    void compensateSceneRotation();
    void applySceneRotation(int tilt);

private:
    // Where the position's page starts on its double page, and the double
    // page's size.
    qreal pageOffset() const;
    QSizeF sceneSize() const;

    QPointer<KXPage> myPage;
    QRectF myRect;
    int myRotation = 0;
};
