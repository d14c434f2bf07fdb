#pragma once

#include "KXConfiguredTemplate.h"
#include "KXFoto.h"

// A generated design for one page: the templates to put on it and the
// photos for their photo areas, in order. The book compiler names only the
// photos of a page (and may name one for its background); collages bring
// the template made for them. KXMacroDoModifications puts it on a page.
class KXPageModification
{
public:
    KXPageModification() = default;
    // How the templates go on the page (KXTemplateInsertionStrategy), how
    // the photos go into their areas, whether the photos replace those of
    // the page, keep their crops, keep their decorations, the page types it
    // is meant for and which of the page's areas it replaces (KXAreaIntersect).
    KXPageModification(int insertionStrategy, int fotoInsertRule, bool replaceFotos, bool keepCrops,
                       bool keepDecorations, int pageType, int areaIntersect)
        : myInsertionStrategy(insertionStrategy), myFotoInsertRule(fotoInsertRule), myReplaceFotos(replaceFotos),
          myKeepCrops(keepCrops), myKeepDecorations(keepDecorations), myPageType(pageType),
          myAreaIntersect(areaIntersect)
    {
    }
    int insertionStrategy() const { return myInsertionStrategy; }
    int fotoInsertRule() const { return myFotoInsertRule; }
    bool replacesFotos() const { return myReplaceFotos; }
    bool keepsCrops() const { return myKeepCrops; }
    bool keepsDecorations() const { return myKeepDecorations; }
    int pageType() const { return myPageType; }
    int areaIntersect() const { return myAreaIntersect; }

    void addTemplate(const KXConfiguredTemplate& configured) { myTemplates << configured; }
    KXTemplateList templates() const { return myTemplates; }
    KXFotoList fotos() const { return myFotos; }
    void setFotos(const KXFotoList& fotos) { myFotos = fotos; }
    bool hasBackgroundFoto() const { return myBackgroundFoto.isValid(); }
    KXFoto backgroundFoto() const { return myBackgroundFoto; }
    void setBackgroundFoto(const KXFoto& foto) { myBackgroundFoto = foto; }

private:
    int myInsertionStrategy = 1;
    int myFotoInsertRule = 1;
    bool myReplaceFotos = true;
    bool myKeepCrops = false;
    bool myKeepDecorations = false;
    int myPageType = 8;
    int myAreaIntersect = 2;
    KXTemplateList myTemplates;
    KXFotoList myFotos;
    KXFoto myBackgroundFoto;
};
