#pragma once

#include "KXArticle.h"
#include "KXConfiguredTemplate.h"
#include "KXSingleton.h"
#include "KXTemplateContext.h"

#include <QList>

// The templates known for products: by the price class of the add-on they
// decorate, optionally restricted to variants; and the variant templates
// of articles. Templates come from the bundled "templates.xml":
//   <templates>
//     <template id=".." priceclass=".." variants="color=red" upright="true"/>
//     <varianttemplate id=".." article="1001" variants="color=red"/>
//   </templates>
class KXTemplateRegistry : public KXSingleton<KXTemplateRegistry>
{
    friend class KXSingleton<KXTemplateRegistry>;

public:
    void loadTemplates(const KXArticle& article);
    QList<int> loadedArticles() const { return myLoadedArticles; }
    void addTemplate(const KXConfiguredTemplate& configured) { myTemplates << configured; }
    void addVariantTemplate(int articleId, const KXConfiguredTemplate& configured);
    void clear();

    // The first template of the price class; with variants given, the first
    // whose variants match, or (when strict is false) any of the class.
    KXConfiguredTemplate findTemplate(const QString& priceClass, const KXArticle& article,
                                      const KXArticleVariants& variants, bool strict) const;
    KXConfiguredTemplate findTemplateByPriceClassAndVariant(const QString& priceClass,
                                                            const KXArticleVariants& variants) const;
    KXConfiguredTemplate findVariantTemplate(const KXArticle& article, const KXArticleVariants& variants) const;
    bool hasFrameCategories(const KXArticle& article) const;
    // Frames are offered for wall pictures (canvases, posters) on their
    // layout pages (page type 8).
    bool hasFrameCategories(const KXTemplateContext& context) const;
    // A template by its id; the frameless layouts "Leinwand Ohne Rahmen"
    // and "Poster Ohne Rahmen" are always there. Invalid when unknown.
    KXConfiguredTemplate findTemplateByName(const QString& name) const;
    bool hasWallholderCategories(const KXArticle& article) const;
    // Whether glasses or passe-partouts are offered for the frame
    // constructions of those price classes.
    bool hasFrameGlassesCategories(const KXTemplateContext& context, const QStringList& priceClasses) const;
    bool hasFramePassepartoutCategories(const KXTemplateContext& context, const QStringList& priceClasses) const;
    bool productHasJigType(const KXArticle& article, int jigType) const;

protected:
    void setupInstance() override;

private:
    KXTemplateRegistry() = default;
    QList<KXConfiguredTemplate> myTemplates;
    QList<QPair<int, KXConfiguredTemplate>> myVariantTemplates;
    QList<int> myLoadedArticles;
};
