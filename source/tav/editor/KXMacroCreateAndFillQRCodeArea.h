#pragma once

#include "KXFoto.h"
#include "KXMacroModel.h"
#include "KXPhotoFunPosition.h"
#include "KXRange.h"

#include <QPointer>

class KXAreaAbstract;

// Puts a QR-code area for a video on the page of the position, as one undo
// step: it shows the video, links the frames of the bounds (the whole
// video for invalid bounds) and gets an area ID, by which the film strip
// of the video finds it. It lives with the editor, not the model library,
// because it takes an editor position.
class KXMacroCreateAndFillQRCodeArea : public KXMacroModel
{
public:
    // Edge length of a new code, in page units.
    static constexpr double SIDE = 400;
    static constexpr int AREA_ID_LENGTH = 12;

    KXMacroCreateAndFillQRCodeArea(const KXPhotoFunPosition& position, const KXFoto& video,
                                   const KXIntRange& frameBounds, const QString& text);
    KXAreaAbstract* createdArea() const { return myCreated; }

protected:
    bool doCoreAction() override;

private:
    KXPhotoFunPosition myPosition;
    KXFoto myVideo;
    KXIntRange myFrameBounds;
    QString myText;
    QPointer<KXAreaAbstract> myCreated;
};
