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

protected:
    using KXAreaMaskable::KXAreaMaskable;
};
