/*
 * Adds a clipart area to the page of a position, sets its frame and angle, and fills it with the
 * clipart in a mirrored configuration.
 */
#include "KXMacroCreateAndFillClipartArea.h"

#include "KXAreaClipart.h"
#include "KXAreaType.h"
#include "KXDecorationClipart.h"
#include "KXPage.h"

KXMacroCreateAndFillClipartArea::KXMacroCreateAndFillClipartArea(const KXPhotoFunPosition& position,
                                                                 KXDecorationClipart* clipart, int mirrorRule)
    : KXMacroModel(position.page() ? position.page()->model() : nullptr), myPosition(position), myClipart(clipart),
      myMirrorRule(mirrorRule)
{
}

bool KXMacroCreateAndFillClipartArea::doCoreAction()
{
    // The clipart is held as a plain pointer, so it has to stay alive until execute() has run.
    if (!myClipart || !myPosition.page())
        return false;
    auto* clipart = myPosition.page()->addArea<KXAreaClipart>(KXAreaTypeClipart);
    if (!clipart)
        return false;
    myCreated = clipart;
    clipart->setRect(myPosition.rect());
    clipart->setAngle(myPosition.rotation());
    KXClipartConfiguration configuration;
    // The rule is toggled on a fresh configuration, so mirroring does not build on that of another
    // area.
    configuration.toggleMirrorRule(myMirrorRule);
    clipart->setConfiguredClipart(KXConfiguredDecoration(myClipart->designElementID(), configuration));
    return true;
}
