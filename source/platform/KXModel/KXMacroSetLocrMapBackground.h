#pragma once

#include "KXGPXTrackSelection.h"
#include "KXLocrMapConfig.h"
#include "KXMacroModel.h"

#include <QPointer>

class KXAreaLocrMapAbstract;
class KXPage;

// A legacy map as the background of a page (KXAreaLocrMapBackground, the
// lowest area of the page), or spread over the page's whole double page
// with completeBundle, as one undo step. It takes the place of the legacy
// map backgrounds the covered pages had.
class KXMacroSetLocrMapBackground : public KXMacroModel
{
public:
    KXMacroSetLocrMapBackground(KXPage* page, const KXLocrMapConfig& config, const KXGPXTrackSelection& tracks,
                                bool completeBundle);
    KXAreaLocrMapAbstract* createdArea() const { return myCreated; }

protected:
    // False for no page, or when a covered page takes no background.
    bool doCoreAction() override;

private:
    QPointer<KXPage> myPage;
    KXLocrMapConfig myConfig;
    KXGPXTrackSelection myTracks;
    bool myCompleteBundle;
    QPointer<KXAreaLocrMapAbstract> myCreated;
};
