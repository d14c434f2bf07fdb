/*
 * Maps a turned rectangle between the coordinates of its own page and those of the double page,
 * where the pages lie side by side from left to right. A page starts at the sum of the widths
 * before it, and page lookup and clamping both work through that offset. Only x changes between
 * the two systems; y and the rotation stay as they are. The page pointer becomes null when the
 * page is deleted, so methods test it before using it.
 */
#include "KXPhotoFunPosition.h"

#include "KXScene.h"

#include <QTransform>

KXPhotoFunPosition KXPhotoFunPosition::normalized() const
{
    if (!myPage || !myPage->scene())
        return *this;
    const QList<KXPage*> pages = myPage->scene()->pages();
    int index = pages.indexOf(myPage.data());
    // Walks to the right only: with pages 2100 wide, x 2500 on the first becomes x 400 on the
    // second. A point beyond the last page stays there with an x larger than its width, and a
    // negative x is left alone.
    QPointF where = point();
    while (index + 1 < pages.size() && where.x() >= pages.at(index)->size().width()) {
        where.rx() -= pages.at(index)->size().width();
        ++index;
    }
    return KXPhotoFunPosition(pages.at(index), QRectF(where, myRect.size()), myRotation);
}

QList<KXPage*> KXPhotoFunPosition::pages() const
{
    // Going to the first page first lets a point left of its own page be found too: x -100 on the
    // second page is x 2000 on a first page 2100 wide.
    const KXPhotoFunPosition onPage = normalizeToFirstPageOfScene().normalized();
    KXPage* page = onPage.page();
    if (!page)
        return {};
    const QPointF p = onPage.point();
    if (p.x() < 0 || p.y() < 0 || p.x() > page->size().width() || p.y() > page->size().height())
        return {};
    return {page};
}

QSizeF KXPhotoFunPosition::usablePageSize() const
{
    if (!myPage)
        return {};
    const QMarginsF margins = myPage->safetyMargins();
    return QSizeF(myPage->size().width() - margins.left() - margins.right(),
                  myPage->size().height() - margins.top() - margins.bottom());
}

KXPhotoFunPosition KXPhotoFunPosition::normalizeToFirstPageOfScene() const
{
    if (!myPage || !myPage->scene() || myPage->scene()->pages().isEmpty())
        return *this;
    return KXPhotoFunPosition(myPage->scene()->pages().first(), myRect.translated(pageOffset(), 0), myRotation);
}

qreal KXPhotoFunPosition::pageOffset() const
{
    qreal offset = 0;
    if (!myPage || !myPage->scene())
        return offset;
    for (KXPage* page : myPage->scene()->pages()) {
        if (page == myPage)
            break;
        offset += page->size().width();
    }
    return offset;
}

QSizeF KXPhotoFunPosition::sceneSize() const
{
    if (!myPage)
        return {};
    if (!myPage->scene())
        return myPage->size();
    QSizeF size;
    for (KXPage* page : myPage->scene()->pages())
        size = QSizeF(size.width() + page->size().width(), qMax(size.height(), page->size().height()));
    return size;
}

void KXPhotoFunPosition::clampToPages()
{
    if (!myPage)
        return;
    const qreal offset = pageOffset();
    const QSizeF scene = sceneSize();
    // The offset is added for clamping and taken off again below. On a 4200 wide double page a 500
    // wide rectangle starts at 3700 at most, which is x 1600 on a second page starting at 2100.
    // The inner qMax keeps the upper bound from going negative for an oversized rectangle. The
    // rotation is not considered.
    const qreal x = qBound<qreal>(0, offset + myRect.x(), qMax<qreal>(0, scene.width() - myRect.width()));
    const qreal y = qBound<qreal>(0, myRect.y(), qMax<qreal>(0, scene.height() - myRect.height()));
    myRect.moveTopLeft(QPointF(x - offset, y));
}

QPointF KXPhotoFunPosition::rotatedTopLeft() const
{
    const QPointF centre = myRect.center();
    QTransform turn;
    // QTransform applies the last call first: centre to the origin, turn, then back. A 400 by 200
    // rectangle at (0, 0) turned by 90 degrees has its corner at (300, -100).
    turn.translate(centre.x(), centre.y());
    turn.rotate(myRotation);
    turn.translate(-centre.x(), -centre.y());
    return turn.map(myRect.topLeft());
}

void KXPhotoFunPosition::moveTopLeftRotatedIntoPage()
{
    if (!myPage)
        return;
    const QPointF corner = rotatedTopLeft();
    const QSizeF page = myPage->size();
    const QPointF inside(qBound<qreal>(0, corner.x(), page.width()), qBound<qreal>(0, corner.y(), page.height()));
    // Shifting moves centre and corner alike, so one shift by the missing distance is enough; a
    // corner at (300, -100) moves the rectangle down by 100.
    myRect.translate(inside - corner);
}

void KXPhotoFunPosition::compensateSceneRotation()
{
    KXScene* scene = myPage ? myPage->scene() : nullptr;
    if (scene && scene->rotationApplied())
        myRotation -= scene->tiltAngle();
}

void KXPhotoFunPosition::applySceneRotation(int tilt)
{
    myRotation = -tilt;
}

KXPageList KXPhotoFunPosition::productionPages() const
{
    KXPageList reached;
    if (!myPage)
        return reached;
    // Without a scene the position's own page is the only candidate. An empty rectangle reaches no
    // page, because intersects() rejects it.
    const QList<KXPage*> candidates = myPage->scene() ? myPage->scene()->pages() : QList<KXPage*>{myPage.data()};
    for (KXPage* page : candidates)
        if (intersects(page))
            reached.append(page);
    return reached;
}

bool KXPhotoFunPosition::intersects(const KXPage* page) const
{
    if (!myPage || !page || myRect.isEmpty())
        return false;
    // Both in the coordinates of the double page, where its pages lie side by side.
    QPointF pageStart;
    if (page != myPage) {
        if (!myPage->scene() || myPage->scene() != page->scene())
            return false;
        pageStart = myPage->scene()->offsetBetween(myPage, page);
    }
    QTransform turn;
    turn.translate(myRect.center().x(), myRect.center().y());
    turn.rotate(myRotation);
    turn.translate(-myRect.center().x(), -myRect.center().y());
    // mapRect() gives the upright box around the turned rectangle, and that box is what is tested:
    // a square of 100 turned by 45 degrees counts as about 141 wide.
    return turn.mapRect(myRect).intersects(QRectF(pageStart, page->size()));
}
