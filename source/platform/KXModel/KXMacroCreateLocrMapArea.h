#pragma once

#include "KXAreaDecoration.h"
#include "KXGPXTrackSelection.h"
#include "KXLocrMapConfig.h"
#include "KXMacroModel.h"
#include "KXPhotoFunPosition.h"

class KXAreaLocrMapAbstract;

// Puts a legacy map with its section, decoration and tracks on the page of
// the position, as one undo step.
class KXMacroCreateLocrMapArea : public KXMacroModel
{
public:
    KXMacroCreateLocrMapArea(const KXPhotoFunPosition& position, const KXLocrMapConfig& config,
                             const KXAreaDecoration& decoration, const KXGPXTrackSelection& tracks);
    // The map made by execute(); null before or when nothing was made.
    KXAreaLocrMapAbstract* createdArea() const { return myCreated; }

protected:
    bool doCoreAction() override;

private:
    KXPhotoFunPosition myPosition;
    KXLocrMapConfig myConfig;
    KXAreaDecoration myDecoration;
    KXGPXTrackSelection myTracks;
    KXAreaLocrMapAbstract* myCreated = nullptr;
};
