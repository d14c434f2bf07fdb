#pragma once

#include "KXAreaWithClipart.h"

#include <QImage>
#include <QRectF>

// An area whose content can be cut to the shape of a mask of the
// decoration registry (photo areas, tile maps).
class KXAreaMaskable : public KXAreaWithClipart
{
    Q_OBJECT

public:
    virtual bool canHaveMask() const { return true; }
    KXDesignElementID mask() const { return myMask; }
    bool hasMask() const { return myMask.isValid(); }
    // Undoable; an invalid id takes the mask off.
    void setMask(const KXDesignElementID& mask);
    void removeMask() { setMask(KXDesignElementID()); }
    // Set without being recorded, for undo commands.
    void applyMaskId(const KXDesignElementID& mask) { applyMember(&KXAreaMaskable::myMask, mask); }
    // The area's clipart is its masked frame.
    bool hasMaskFrame() const override { return configuredClipart().isValid(); }
    // The part of a picture of the whole area that its content shows.
    virtual QRectF effectiveFotoAreaRect(const QRectF& whole) const { return whole; }
    // Cuts the image to the mask's shape: outside it the image becomes
    // transparent. Without a known mask picture the image stays as it is.
    void applyMask(QImage& image, bool forMaskFrame, bool stretch) const;
    // Multiplies the image's alpha with the mask's shape.
    void applyAlphaMask(QImage& image) const { applyMask(image, false, true); }

protected:
    using KXAreaWithClipart::KXAreaWithClipart;
    // Mask and frame as child elements "mask" and "clipart".
    void writeMaskAndFrame(QDomElement& area) const;
    void readMaskAndFrame(const QDomElement& area);

private:
    KXDesignElementID myMask;
};
