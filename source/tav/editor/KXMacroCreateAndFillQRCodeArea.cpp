/*
 * Finds a place for a new QR-code area near the wanted position, makes it a square of fixed size,
 * moves it into the page and fills the area created there. The page used is the one found, which
 * need not be the one asked for, so later steps go by the new position.
 */
#include "KXMacroCreateAndFillQRCodeArea.h"

#include "KXAreaCreationController.h"
#include "KXAreaQRCode.h"
#include "KXPage.h"

KXMacroCreateAndFillQRCodeArea::KXMacroCreateAndFillQRCodeArea(const KXPhotoFunPosition& position,
                                                               const KXFoto& video, const KXIntRange& frameBounds,
                                                               const QString& text)
    : KXMacroModel(position.page() ? position.page()->model() : nullptr), myPosition(position), myVideo(video),
      myFrameBounds(frameBounds), myText(text)
{
}

bool KXMacroCreateAndFillQRCodeArea::doCoreAction()
{
    // A temporary controller answers as well as the editor's: it keeps no state.
    KXAreaCreationController creation;
    KXPhotoFunPosition where = creation.findNewAreaPosition(myPosition, KXAreaTypeQRCode,
                                                            myPosition.page() ? myPosition.page()->scene() : nullptr);
    // This exit comes before anything is added to a page.
    if (!where.isValid())
        return false;
    where = KXPhotoFunPosition(where.page(), QRectF(where.point(), QSizeF(SIDE, SIDE)), where.rotation()).normalized();
    where.moveTopLeftRotatedIntoPage();
    auto* area = qobject_cast<KXAreaQRCode*>(where.page()->addArea(KXAreaTypeQRCode));
    if (!area)
        return false;
    area->setRect(where.rect());
    area->setAngle(where.rotation());
    area->setVideo(myVideo);
    KXAreaDecoration decoration = area->decoration();
    decoration.setFrameBounds(myFrameBounds);
    area->setDecoration(decoration);
    area->createAreaID(AREA_ID_LENGTH);
    // A guarded pointer: createdArea() gives null once the area has been deleted.
    myCreated = area;
    return true;
}
