/*
 * Replaces the map background of one page or of a whole double page. It checks the covered pages,
 * removes their old map backgrounds, and then adds and sets up one new map area on the owning
 * page.
 */
#include "KXMacroSetLocrMapBackground.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoController.h"

KXMacroSetLocrMapBackground::KXMacroSetLocrMapBackground(KXPage* page, const KXLocrMapConfig& config,
                                                         const KXGPXTrackSelection& tracks, bool completeBundle)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myConfig(config), myTracks(tracks),
      myCompleteBundle(completeBundle)
{
}

bool KXMacroSetLocrMapBackground::doCoreAction()
{
    if (!myPage || !model())
        return false;
    KXScene* scene = myPage->scene();
    // A page without a scene gets the map on itself alone, even when the complete bundle is asked
    // for.
    const bool spread = myCompleteBundle && scene;
    // The map spreads from the double page's first page over all of them.
    KXPage* owner = spread ? scene->leftPage() : myPage.data();
    const QList<KXPage*> covered = spread ? scene->pages() : QList<KXPage*>{myPage.data()};
    // Checked for all covered pages before the first change, so a refusal leaves every background
    // as it was.
    for (const KXPage* page : covered) {
        if (!page->canAcceptBackgroundImage())
            return false;
    }
    KXAreaAbstractList old;
    // Gathered before the new map is added, which has the same type and would otherwise be removed
    // too.
    for (const KXPage* page : covered)
        old << page->findSomeAreas(KXAreaTypeLegacyMapBackground);
    if (!old.isEmpty())
        model()->undoController()->record(new KXUndoCommandPageRemoveArea(old));
    auto* map = owner->addArea<KXAreaLocrMapAbstract>(KXAreaTypeLegacyMapBackground);
    if (!map)
        return false;
    map->setRect(spread ? QRectF(QPointF(), QSizeF(scene->usableSize())) : QRectF(QPointF(), owner->size()));
    map->setMapConfig(myConfig);
    map->setTrackSelection(myTracks);
    // Index 0 puts the map below the page's other areas.
    owner->moveAreaToIndex(map, 0);
    myCreated = map;
    return true;
}
