#pragma once

#include "KXDesignStyle.h"
#include "KXFotosForScenePack.h"
#include "KXMacroModel.h"
#include "KXRange.h"
#include "KXSpotColor.h"
#include "KXConfiguredTemplate.h"
#include "KXTemplateContext.h"

#include <QList>
#include <QRectF>

#include <map>
#include <utility>

class KXPage;
class KXProgressDialogController;

// Puts a design style on the pages whose numbers lie in the range (a range
// ending with -1 is the cover), as one undo step. With photo groups, group i replaces the photo areas of the
// range's page i by one photo area per photo: in the frames of a bundled
// layout that keeps every photo's shape (KXFittingLayouts), which the page
// then notes as its layout, else in the style's cells (layoutFor).
//
// A book template's double page (its index, and the alternative: 0 the
// double page itself) puts its left layout on the range's first page and
// its right layout on the second, as a layout dropped on the page goes on
// (KXMacroSetPageTemplates: the page's photos move into the layout's photo
// areas, filled areas it has no room for stay); the pages note the double
// page. An unknown alternative means the double page itself; an unknown
// double page, a missing layout or index -1 leave the pages in the style's
// own arrangement.
class KXMacroApplyStyle : public KXMacroModel
{
public:
    KXMacroApplyStyle(const KXDesignStyle& style, KXModel* model, KXProgressDialogController* progress,
                      const KXIntRange& range, int doublePageIndex, const KXFotosForScenePack& pack,
                      int alternativeIndex);

    // The style's layout of count photos on the page: cells of equal size
    // in rows, as close to the 3:2 of photos as the page allows, within the
    // margin and apart by the spacing; a shorter last row is centred.
    static QList<QRectF> layoutFor(int count, const QSizeF& pageSize, const KXDesignStyle& style);
    // The spot colour the user chose with the style; the style's own
    // variants are not kept: applying the style announces it to the editor
    // (KXModel::pleaseHandleRecommendedSpotColorsChanged).
    void setSelectedUsingSpotColor(const KXSpotColor& color) { mySpotColor = color; }
    KXSpotColor selectedUsingSpotColor() const { return mySpotColor; }

protected:
    bool doCoreAction() override;

private:
    // A page given no photos: its photo frames take the style's places.
    void arrangeInStyle(KXPage* page) const;
    // The photos in the frames of a bundled layout that fits their shapes,
    // one of the style's where one fits, varied by the page's index in the
    // range; in the style's own cells where none fits.
    void placeFotosFitting(KXPage* page, const KXFotoList& fotos, int pageIndex) const;
    // The bundled layouts for so many photos on pages of that kind, looked
    // up once per kind and count: a book's pages share a few kinds, and the
    // lookup goes through every template.
    const QList<KXConfiguredTemplate>& layoutsFor(const KXTemplateContext& context, int count) const;
    mutable std::map<std::pair<KXTemplateContext, int>, QList<KXConfiguredTemplate>> myLayouts;
    // The page's photo areas give way to one new area per photo, in the rectangles.
    static void placeFotos(KXPage* page, const QList<QRectF>& rects, const KXFotoList& fotos);
    // Puts the installed layout on the page; false when there is none of the id.
    bool putLayout(KXPage* page, const KXDesignElementID& layout) const;


    KXDesignStyle myStyle;
    KXIntRange myRange;
    KXFotosForScenePack myPack;
    // The chosen double page; index -1 when none.
    KXBookTemplateDoublePage myDoublePage;
    KXSpotColor mySpotColor;
};
