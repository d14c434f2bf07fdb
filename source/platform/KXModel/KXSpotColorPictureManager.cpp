/*
 * Queues pictures with their spot colour until a pop plays those whose colour name matches, in the
 * order they were pushed.
 */
#include "KXSpotColorPictureManager.h"

#include <QPainter>

KXSpotColorPictureManager& KXSpotColorPictureManager::foreground()
{
    static KXSpotColorPictureManager manager;
    return manager;
}

void KXSpotColorPictureManager::push(const KXSpotColor& color, const QPicture& picture)
{
    if (color.isValid())
        myPictures << qMakePair(color, picture);
}

void KXSpotColorPictureManager::pop(QPainter* painter, const KXSpotColor& color, qreal lighten)
{
    // The queue is emptied before the checks, so a pop without a painter or a valid colour
    // discards the pictures as well.
    const QList<QPair<KXSpotColor, QPicture>> pictures = myPictures;
    myPictures.clear();
    if (!painter || !color.isValid())
        return;
    for (const auto& entry : pictures) {
        if (entry.first.name() != color.name())
            continue;
        painter->save();
        painter->setOpacity(painter->opacity() * (1.0 - qBound(0.0, lighten, 1.0)));
        QPicture picture = entry.second;
        picture.play(painter);
        painter->restore();
    }
}
