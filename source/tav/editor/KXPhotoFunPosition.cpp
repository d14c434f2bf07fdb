/*
 * Carries a point that lies past its page's right edge over to the following pages of the same
 * scene.
 */
#include "KXPhotoFunPosition.h"

#include "KXScene.h"

KXPhotoFunPosition KXPhotoFunPosition::normalized() const
{
    if (!myPage || !myPage->scene())
        return *this;
    const QList<KXPage*> pages = myPage->scene()->pages();
    int index = pages.indexOf(myPage.data());
    QPointF point = myPoint;
    // With pages 2100 wide, x = 2500 becomes 400 on the next page; the last page keeps whatever is
    // left over.
    while (index + 1 < pages.size() && point.x() >= pages.at(index)->size().width()) {
        point.rx() -= pages.at(index)->size().width();
        ++index;
    }
    return KXPhotoFunPosition(pages.at(index), point);
}
