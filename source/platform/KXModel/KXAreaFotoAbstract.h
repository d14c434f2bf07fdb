#pragma once

#include "KXAreaFotoContainer.h"

#include <QPointF>

// A photo area of either kind: the photo, where it lies within the frame
// (its centre moved by a fraction of the frame), its zoom in levels (0
// fits the frame), its own turn in degrees, the automatic image
// correction and the automatic optimisations it uses.
class KXAreaFotoAbstract : public KXAreaFotoContainer
{
    Q_OBJECT

public:
    KXFoto foto() const override { return myFoto; }
    void setFoto(const KXFoto& foto);
    bool hasContent() const override { return myFoto.isValid(); }
    void clearContent() override { setFoto(KXFoto()); }

    QPointF contentOffset() const { return myOffset; }
    void setContentOffset(const QPointF& offset);
    double contentZoom() const { return myZoom; }
    void setContentZoom(double levels);
    int contentRotation() const { return myRotation; }
    void setContentRotation(int degrees);
    // For undo commands, which keep the old values themselves: set without
    // being recorded.
    void applyFoto(const KXFoto& foto);
    void applyContentZoom(double levels);
    void applyFoto(const KXFoto& foto, const QPointF& offset, double zoom);
    void applyContentRotation(int degrees);

    bool abkEnabled() const override { return myAbk; }
    // Automatic image optimisation suits a photo, not a video.
    virtual bool allowsABK() const { return myFoto.isValid() && !myFoto.isVideo(); }
    void setABK(bool enabled);
    void applyABK(bool enabled);
    // The flags of the automatic optimisations (KXABOUsageIndicator) the
    // photo uses.
    int determineKXABOUsage() const { return myAboUsage; }
    void setABOUsage(int usage);
    // Red eyes of the photo are corrected when it is printed.
    bool redEyesRemoved() const { return myRedEyesRemoved; }
    void applyRedEyesRemoved(bool removed);
    // The same as a step of the running undo macro.
    void setRedEyesRemoved(bool removed);

    QRectF visiblePart(const QSizeF& imageSize) const override;

protected:
    using KXAreaFotoContainer::KXAreaFotoContainer;
    // The photo turned by its own turn in the frame.
    QImage contentImage() const override;
    // The photo and its place as the child element "foto", mask and frame
    // beside it.
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;

private:
    KXFoto myFoto;
    QPointF myOffset;
    double myZoom = 0;
    int myRotation = 0;
    bool myAbk = false;
    int myAboUsage = 0;
    bool myRedEyesRemoved = false;
};
