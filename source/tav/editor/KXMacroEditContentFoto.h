#pragma once

#include "KXFoto.h"
#include "KXFotoKit.h"
#include "KXMacroModifyArea.h"
#include "KXPhotoFunPosition.h"
#include "KXRange.h"
#include "KXVideoStripConfig.h"

#include <QList>

class KXAreaFotoAbstract;
class KXAreaQRCode;

// Edits the content of a photo area or a QR-code area as one undo step. A
// plain photo opens the photo editor over the photos of the double page
// (what comes back is taken by the editor controller). A film strip (a
// photo area showing a video frame, or the video itself) opens the frame
// selection, converts the video first where its format needs it, and
// creates, keeps or removes the QR-code area that stands for the video.
class KXMacroEditContentFoto : public KXMacroModifyArea
{
public:
    explicit KXMacroEditContentFoto(KXAreaAbstract* area);
    ~KXMacroEditContentFoto() override;

protected:
    bool doCoreAction() override;

private:
    bool editAbstractImageContent(KXAreaFotoAbstract* area);
    bool editFoto(KXAreaFotoAbstract* area);
    bool editVideoFrame(KXAreaFotoAbstract* area);
    bool editQRCodeVideoFrame(KXAreaQRCode* qr);
    bool editVideoFrameParameters(const KXFotoKit& kit, const KXPhotoFunPosition& position, KXAreaFotoAbstract* area);
    KXAreaFotoAbstract* targetArea(const KXPhotoFunPosition& position, KXAreaFotoAbstract* qrArea, bool byId) const;
    QList<KXAreaQRCode*> qrCodeAreas(const KXPhotoFunPosition& position, const KXFoto& video,
                                     KXAreaFotoAbstract* area) const;
    KXAreaQRCode* createOrRemoveQrCodeArea(const KXPhotoFunPosition& position, const KXFoto& video, bool create,
                                           const KXIntRange& frameBounds, KXAreaQRCode* existing);
    KXFoto convertVideo(const KXFoto& video, bool& ok) const;
    KXFoto findConvertedVideo(const KXFoto& video) const;
    void createOrFillFilmStripArea(const KXPhotoFunPosition& position, const KXFoto& framePhoto,
                                   KXAreaFotoAbstract* area);
    KXVideoStripConfig videostripConfig(KXAreaFotoAbstract* area) const;
    QString describeQrCodePrice() const;
};
