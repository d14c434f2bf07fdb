#pragma once

#include "KXAreaMaskable.h"

// A maskable area that shows a photo within its frame.
class KXAreaFotoContainer : public KXAreaMaskable
{
    Q_OBJECT

public:
    bool hasValidFoto() const { return foto().isValid(); }
    // The part of a picture of the given size that the frame shows.
    virtual QRectF visiblePart(const QSizeF& imageSize) const;
    // The photo as the frame shows it, at the photo's resolution and not
    // turned with the area; null when the photo cannot be read. The flag
    // is kept for callers and changes nothing here.
    virtual QImage cutOutImage(bool flag) const;
    // The photo's own update after its frame was positioned: the shown
    // part is taken from the frame when it is drawn, so nothing is kept.
    virtual void updateFotoAfterPositioning() {}

protected:
    using KXAreaMaskable::KXAreaMaskable;
    // The whole picture of which the frame shows a part.
    virtual QImage contentImage() const;
};
