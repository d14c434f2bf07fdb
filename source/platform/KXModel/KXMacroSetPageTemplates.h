#pragma once

#include "KXAreaAbstractList.h"
#include "KXConfiguredTemplate.h"
#include "KXMacroModel.h"

#include <QPointer>

class KXPage;

// Puts templates on a page as one undo step; the page remembers each as the
// template of its layer (KXPage::currentTemplate) and saves it with itself.
//
// - A layout moves the page's photo areas into its photo areas in their
//   order, filled ones first, so every photo stays; missing photo areas are
//   added empty, text areas the same way, and so calendariums when the
//   layout has any. Photo areas the layout has no
//   room for are taken off only with insertion strategy 0 (a double click,
//   whose caller asked the user first), empty ones always. A frameless
//   layout ("... Ohne Rahmen") is one photo covering the whole page; an
//   add-on template without areas is only noted.
// - A frame or its glass becomes the page's frame part; passe-partouts and
//   wallholders are not put on pages here.
// - A background becomes the page's background (colour, multi-colour or
//   image, drawn by KXSceneRenderer).
// - A theme content spans countNeededPages() pages side by side; its area
//   definitions are fractions of that span, and each page takes the part
//   that lies on it (the page's place in its double page; an area across
//   the fold goes with the page that holds its centre, the first on a tie).
//   It brings its background, its photo and text areas (as a layout does;
//   new texts take the template's words) in the looks its style sheet gives
//   their class, and its design areas (KXAreaSVG in the configured style
//   sheet), which replace those of the theme before.
// - A bundle template (cards) goes on the page, the bundle's next template
//   on the page after it, and so on while pages remain.
class KXMacroSetPageTemplates : public KXMacroModel
{
public:
    KXMacroSetPageTemplates(KXPage* page, const KXTemplateList& templates, int insertionStrategy,
                            int changeTemplateRule);

protected:
    bool doCoreAction() override;

private:
    bool apply(KXPage* page, const KXConfiguredTemplate& configured) const;
    void applyLayout(KXPage* page, const KXConfiguredTemplate& configured, const QRectF& span) const;
    void applyBackground(KXPage* page, const KXConfiguredTemplate& configured) const;
    bool applyFramePart(KXPage* page, const KXConfiguredTemplate& configured) const;
    void applyThemeContent(KXPage* page, const KXConfiguredTemplate& configured) const;
    // Moves the page's areas of the kind onto the definitions (filled ones
    // first) and answers the areas in the definitions' order.
    KXAreaAbstractList placeAreas(KXPage* page, int areaType, const QList<KXTemplateAreaDefinition>& areas,
                                  const QRectF& span) const;
    // The page's first photo area, or a new one on a page without any: the
    // one photo of a frameless layout and of a passe-partout's window.
    static KXAreaAbstract* firstFotoAreaOrNew(KXPage* page);

    QPointer<KXPage> myPage;
    KXTemplateList myTemplates;
    int myInsertionStrategy;
};
