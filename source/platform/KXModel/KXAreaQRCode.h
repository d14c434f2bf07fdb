#pragma once

#include "KXAreaFotoAbstract.h"

// A QR code that links a video of the product (area type 0x1000); a photo
// area beside it shows a frame of the video. The video is the area's photo.
class KXAreaQRCode : public KXAreaFotoAbstract
{
    Q_OBJECT

public:
    explicit KXAreaQRCode(QObject* parent = nullptr) : KXAreaFotoAbstract(KXAreaTypeQRCode, parent) {}
    KXFoto video() const { return foto(); }
    void setVideo(const KXFoto& video) { setFoto(video); }
    // A code cut to a shape could no longer be read.
    bool canHaveMask() const override { return false; }
};
