#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaDecoration.h"
#include "KXDesignStyle.h"
#include "KXFotoListDropController.h"
#include "KXFotosForScenePack.h"
#include "KXPageList.h"
#include "KXPhotoFunPosition.h"
#include "KXRange.h"

class KXAutoBookCompiler;
class KXManyFotosTargetSelectionDialog;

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

    // Many photos on a photo book: the user chooses inner pages and cover;
    // the photos, with those already on the chosen inner pages, are spread
    // over them in a design style (collages where the style's layouts do
    // not hold them), and the cover gets some of them. One undo step.
    void dropManyFotosApplyingStyle();
    void putFotosOnInnerPages(const KXManyFotosTargetSelectionDialog& dialog);
    // A range beyond the last page makes the book grow to it first.
    void expandBookIfNecessary(unsigned lastPage);
    // The style of the first page; else the fallback style, else the first
    // one there is.
    KXDesignStyle detectTargetStyle(const KXPageList& pages) const;
    // The photos keep the order given: the caller has sorted them by the
    // time they were taken.
    KXFotosForScenePack createFotosForScenePack(const KXFotoList& fotos, const KXDesignStyle& style,
                                                const KXIntRange& range) const;
    KXFotosForScenePack createFotosForScenePack(const KXAutoBookCompiler& compiler, bool startsOnEvenPage) const;
    // The photos shared evenly out over the pages, one collage on each.
    void createManyCollages(const KXPageList& pages, const KXFotoList& fotos);
    // The cover pages that take photos.
    KXPageList currentCoverPages() const;
    KXFotoList fotosOnCover() const;
    void putCollageOnCover(const KXFotoList& fotos);
    // Into the cover's photo areas, one photo each; collages without them.
    void putAnyFotosOnCover();

private:
    void createAreasOnCurrentPage(const KXPhotoFunPosition& position);
    // New areas are decorated as the settings say: by default, like the
    // existing ones, or not at all.
    void rescueDecorations(const KXAreaAbstractList& existing, const KXAreaAbstractList& created);
    void applyDecoration(const KXAreaDecoration& decoration, const KXAreaAbstractList& areas);
    KXAreaAbstractList findSomeFotoAreas() const;
    KXAreaAbstractList emptyFotoAreasOnPage() const;
    void makeCollage();
    void onFotosDroppedOffArea();

    KXPhotoFunPosition myPosition;
};
