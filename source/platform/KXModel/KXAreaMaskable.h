#pragma once

#include "KXAreaWithClipart.h"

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
    // The area's clipart is its masked frame.
    bool hasMaskFrame() const override { return configuredClipart().isValid(); }

protected:
    using KXAreaWithClipart::KXAreaWithClipart;
    // Mask and frame as child elements "mask" and "clipart".
    void writeMaskAndFrame(QDomElement& area) const;
    void readMaskAndFrame(const QDomElement& area);

private:
    KXDesignElementID myMask;
};
