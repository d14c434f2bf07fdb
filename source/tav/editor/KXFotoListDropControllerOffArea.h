#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaDecoration.h"
#include "KXFotoListDropController.h"
#include "KXPhotoFunPosition.h"

// Photos dropped on a free place of a page: up to four fill the page's
// empty photo areas or become new areas there; more go to the many-photos
// dialog of a photo book, or become one collage on other products.
class KXFotoListDropControllerOffArea : public KXFotoListDropController
{
public:
    KXFotoListDropControllerOffArea(const KXFotoList& fotos, const KXPhotoFunPosition& position);

    void drop() override;
    KXPage* targetPage() const override { return myPosition.page(); }

    // Up to this many photos dropped on the storyboard are placed like a
    // drop on the page.
    static int maxMeaningFullDropFotosOnStoryboard() { return 4; }
    // Ten photos per full 2,000,000 square units of the double page's
    // usable size, and at least 3.
    int maximumMeaningfulFotosOnOnePage() const;

private:
    void createAreasOnCurrentPage(const KXPhotoFunPosition& position);
    // New areas are decorated as the settings say: by default, like the
    // existing ones, or not at all.
    void rescueDecorations(const KXAreaAbstractList& existing, const KXAreaAbstractList& created);
    void applyDecoration(const KXAreaDecoration& decoration, const KXAreaAbstractList& areas);
    KXAreaAbstractList findSomeFotoAreas() const;
    KXAreaAbstractList emptyFotoAreasOnPage() const;
    void dropManyFotosApplyingStyle();
    void makeCollage();
    void onFotosDroppedOffArea();

    KXPhotoFunPosition myPosition;
};
