#pragma once

#include "KXArticle.h"
#include "KXConfiguredTemplate.h"
#include "KXSingleton.h"
#include "KXTemplateContext.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QReadWriteLock>

class KXContentFilterAbstract;

// The templates known to the program: the bundled ones of the folder
// "templates" (read by KXTemplateReader), the add-on templates of the
// bundled "templates.xml":
//   <templates>
//     <template id=".." priceclass=".." variants="color=red" upright="true"/>
//     <varianttemplate id=".." article="1001" variants="color=red"/>
//   </templates>
// and those inserted while the program runs (downloads, user layouts).
// Panes ask for them through their filters; add-ons by price class. The
// queries may come from any thread; changes come from the GUI thread.
class KXTemplateRegistry : public QObject, public KXSingleton<KXTemplateRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXTemplateRegistry>;

public:
    void loadTemplates(const KXArticle& article);
    QList<int> loadedArticles() const;
    void addTemplate(const KXConfiguredTemplate& configured);
    void addVariantTemplate(int articleId, const KXConfiguredTemplate& configured);
    // Forgets every template; reload() reads the bundled ones again.
    void clear();
    // Reads the bundled templates anew (the templates folder given, the
    // bundled one when empty), forgets the inserted ones, and tells so.
    void reload(const QString& folder = QString());

    // The templates the filter accepts (configured by default), all for no filter.
    KXUnconfiguredTemplateList getTemplates(const KXContentFilterAbstract* filter) const;
    KXConfiguredTemplate findTemplateByDesignElementId(const KXDesignElementID& id) const;
    // Adds a template that came while the program runs. A new one becomes
    // the last added of its jig type and is announced by insertNewTemplate;
    // one already known replaces the old one and is announced by
    // tryToInsertOldTemplate. Answers whether it was new.
    bool insertTemplate(const KXUnconfiguredTemplate& inserted);
    // Takes a user layout away; false when there is none of that id.
    bool removeUserLayout(const KXDesignElementID& id);

    // User layouts. The file of the user's own layouts, read with the
    // bundled templates (so they survive a restart) and written by the
    // editor whenever one is added or deleted.
    static QString userLayoutsFile();
    // Inserts as above; with asLastAdded false the template does not count
    // as the last added (it is no download); with asUserLayout true it is
    // marked as the user's own and sorted under "Eigene Layouts".
    bool insertTemplate(const KXUnconfiguredTemplate& inserted, bool asLastAdded, bool asUserLayout);
    bool removeUserLayout(const KXUnconfiguredTemplate& layout) { return removeUserLayout(layout.designElementID()); }
    // The first layout with the same layout (KXConfiguredTemplate::hasSameLayout)
    // that fits the page type and the orientation; invalid when none does.
    KXConfiguredTemplate findTemplateWithLayout(const KXConfiguredTemplate& layout, int pageType,
                                                const KXOrientation& orientation) const;
    // The template of the jig type added last; an invalid one when none
    // was added since the last question: asking consumes it.
    KXUnconfiguredTemplate consumeLastAddedTemplate(int jigType);
    // The style sheet a template category group shows by default, as set
    // by the calendar design choice; reset to the templates' own defaults.
    QString defaultStyleSheet(const QString& templateGroup) const { return myDefaultStyleSheets.value(templateGroup); }
    void setDefaultStyleSheet(const QString& templateGroup, const QString& title);
    void resetDefaultStyleSheets();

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
    // The plain one-colour backgrounds (no image, no recolouring) made for
    // the article, in registry order.
    KXUnconfiguredTemplateList allFlatColorBackgrounds(const KXArticle& article) const;
    // Every background (jig type 1) made for the article, in registry order.
    KXUnconfiguredTemplateList allBackgrounds(const KXArticle& article) const;
    // The example pages of a template group (a category of type 2) for the
    // article, by what each shows (KXThematicCategory::category0() the title
    // page). Empty when the group has none.
    QHash<KXThematicCategory, KXUnconfiguredTemplate> findExampleTemplatesForTemplateGroup(
        const KXArticle& article, const KXThematicCategory& templateGroup) const;

signals:
    void insertNewTemplate(const KXUnconfiguredTemplate& inserted);
    void tryToInsertOldTemplate(const KXUnconfiguredTemplate& inserted);
    void templatesReloaded();

protected:
    void setupInstance() override;

private:
    KXTemplateRegistry() = default;
    void readAddOnTemplates(KXUnconfiguredTemplateList& templates,
                            QList<QPair<int, KXConfiguredTemplate>>& variants) const;
    // A copy taken under the lock: the download-portal check reads the
    // templates on a pool thread while the GUI thread may insert or reload.
    KXUnconfiguredTemplateList templates() const;
    KXTemplateList configuredTemplates() const { return templates().toConfiguredList(); }

    mutable QReadWriteLock myLock;

    KXUnconfiguredTemplateList myTemplates;
    QList<QPair<int, KXConfiguredTemplate>> myVariantTemplates;
    QList<int> myLoadedArticles;
    QHash<int, KXUnconfiguredTemplate> myLastAdded;
    QHash<QString, QString> myDefaultStyleSheets;
};
