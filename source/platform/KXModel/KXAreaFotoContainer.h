#pragma once

#include "KXAreaMaskable.h"

#include <QImage>

// A maskable area that shows a photo within its frame.
class KXAreaFotoContainer : public KXAreaMaskable
{
    Q_OBJECT

public:
    bool hasValidFoto() const { return foto().isValid(); }
    // Called after the area was moved or resized, so the content can follow.
    virtual void updateAfterPositioning() {}
    // The photo as the area shows it (the part in the frame, unrotated);
    // null when the photo cannot be read. With fullResolution false the
    // picture is read at most at the frame's size in page units.
    virtual QImage cutOutImage(bool fullResolution) const;
    // The part of a picture of the given size that the frame shows.
    virtual QRectF visiblePart(const QSizeF& imageSize) const;

protected:
    using KXAreaMaskable::KXAreaMaskable;
};
