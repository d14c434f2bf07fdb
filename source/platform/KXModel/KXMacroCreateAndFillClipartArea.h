#pragma once

#include "KXMacroModel.h"
#include "KXPhotoFunPosition.h"

class KXAreaAbstract;
class KXDecorationClipart;

// Puts a clipart on a page as a clipart area of its own at the position,
// mirrored by the rule (KXMirrorRule bits: 1 horizontally, 2 vertically),
// as one undo step.
class KXMacroCreateAndFillClipartArea : public KXMacroModel
{
public:
    KXMacroCreateAndFillClipartArea(const KXPhotoFunPosition& position, KXDecorationClipart* clipart, int mirrorRule);
    // The area made by execute(); null before or when nothing was made.
    KXAreaAbstract* createdArea() const { return myCreated; }

protected:
    bool doCoreAction() override;

private:
    KXPhotoFunPosition myPosition;
    KXDecorationClipart* myClipart;
    int myMirrorRule;
    KXAreaAbstract* myCreated = nullptr;
};
