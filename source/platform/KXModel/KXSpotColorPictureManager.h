#pragma once

#include "KXSpotColor.h"

#include <QList>
#include <QPair>
#include <QPicture>

class QPainter;

// Collects the spot-colour (refinement) parts of a double page while it is
// rendered for print, so that they can be laid over the rendered image
// afterwards: areas push the pictures of what they print in a spot colour,
// the printer pops them onto its page. The foreground manager holds what
// lies above the page's content.
class KXSpotColorPictureManager
{
public:
    static KXSpotColorPictureManager& foreground();

    void push(const KXSpotColor& color, const QPicture& picture);
    // Draws the pictures of the colour (in scene coordinates of the painter),
    // lightened towards white by the given share (0 draws them as they are),
    // and forgets every collected picture.
    void pop(QPainter* painter, const KXSpotColor& color, qreal lighten);
    int pendingPictures() const { return myPictures.size(); }

private:
    QList<QPair<KXSpotColor, QPicture>> myPictures;
};
