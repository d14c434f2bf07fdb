/*
 * Holds the known templates in memory and answers searches over them. reload() gathers add-ons,
 * bundled files and user layouts and swaps them in at once; insertTemplate() adds or replaces
 * single ones later and remembers the newest per jig type. myLock guards the templates, the
 * variant templates, the loaded articles and the last-added table. Most searches run on the copy
 * that templates() returns, so no lock is held while filters work, and signals go out only after
 * the lock is released.
 */
#include "KXTemplateRegistry.h"

#include "KXContentFilterAbstract.h"
#include "KXDirectoryConfig.h"
#include "KXLogger.h"
#include "KXTemplateFilterAbstract.h"
#include "KXTemplateReader.h"

#include <QDirIterator>
#include <algorithm>

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {
const int LAYOUT_PAGES = 8;
const qint64 WALL_PICTURES = 0x20 | 0x20000;
const int FRAMES = 128;
const int WALLHOLDERS = 1024;

QList<KXConfiguredTemplate> framelessLayouts()
{
    QList<KXConfiguredTemplate> layouts;
    for (const char* name : {"Leinwand Ohne Rahmen", "Poster Ohne Rahmen"}) {
        // The name goes in as the id, since that is what findTemplateByName() compares.
        KXConfiguredTemplate layout(QString::fromUtf8(name), QStringLiteral("layout"));
        layout.setPageTypes(LAYOUT_PAGES);
        layouts << layout;
    }
    return layouts;
}
const QString USER_LAYOUTS_FILE = QStringLiteral("000-user-layouts.xml");

// Works on its own copy and adds the user category to those the layout already has. The flag set
// here is what removeUserLayout() asks for.
KXUnconfiguredTemplate asUserLayout(KXUnconfiguredTemplate layout)
{
    layout.setUserLayout(true);
    KXThematicCategorySet categories = layout.thematicCategories(KXCategoryType::Thematic);
    categories.insert(KXThematicCategory::userLayouts());
    layout.setThematicCategories(KXCategoryType::Thematic, categories);
    return layout;
}

// The rules every kind shares, for a jig type given by number.
class KindFilter : public KXTemplateFilterAbstract
{
public:
    KindFilter(const KXContentFilterParameter& parameter, int jigType) : KXTemplateFilterAbstract(parameter, jigType) {}
};
} // namespace

void KXTemplateRegistry::setupInstance()
{
    reload();
}

// Reads everything into local lists without holding the lock, then swaps them in. The order of
// reading counts: searches return the first match, so add-ons come before bundled files and those
// before the user's layouts. An empty folder means the templates folder of the resources.
void KXTemplateRegistry::reload(const QString& folder)
{
    KXUnconfiguredTemplateList read;
    QList<QPair<int, KXConfiguredTemplate>> variants;
    readAddOnTemplates(read, variants);
    const QString path = folder.isEmpty() ? KXDirectoryConfig::resource(QStringLiteral("templates")) : folder;
    QStringList files;
    QDirIterator it(path, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order, so sorting the paths is what makes the template order, and
    // with it each first match, the same on every run.
    files.sort();
    for (const QString& file : files)
        read << KXTemplateReader::readFile(file);
    // Until the user saves a layout there is no such file.
    const QString userFile = userLayoutsFile();
    const KXUnconfiguredTemplateList users =
        QFileInfo::exists(userFile) ? KXTemplateReader::readFile(userFile) : KXUnconfiguredTemplateList();
    for (const KXUnconfiguredTemplate& user : users) {
        // A user layout whose id is already taken is skipped, so it can neither replace a bundled
        // template nor appear twice. The list grows during the loop, so doubles within the user
        // file are caught as well.
        const bool known = std::any_of(read.cbegin(), read.cend(), [&user](const KXUnconfiguredTemplate& each) {
            return each.designElementID() == user.designElementID();
        });
        if (!known)
            read << asUserLayout(user);
    }
    // Counts the layouts read from the file, including those skipped because their id was known.
    if (!users.isEmpty())
        KXLogger::instance()->log(QStringLiteral("USERLAYOUTS ACTION:load COUNT:%1").arg(users.size()));
    {
        // One swap, so that a reader on another thread never sees a half-read registry.
        QWriteLocker locker(&myLock);
        myTemplates = read;
        myVariantTemplates = variants;
        myLoadedArticles.clear();
        myLastAdded.clear();
    }
    // Sent after the locker's block has ended: a directly connected slot that calls back into the
    // registry would otherwise wait for a lock its own thread holds.
    emit templatesReloaded();
}

void KXTemplateRegistry::readAddOnTemplates(KXUnconfiguredTemplateList& templates,
                                            QList<QPair<int, KXConfiguredTemplate>>& variants) const
{
    QFile file(KXDirectoryConfig::resource(QStringLiteral("templates.xml")));
    QDomDocument document;
    // Without a readable templates.xml both lists stay as they are, with no warning.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return;
    const QDomElement root = document.documentElement();
    // The configured template serves only to take in id, price class, variants and the upright
    // flag together; its unconfigured part is what gets stored.
    for (QDomElement element = root.firstChildElement(QStringLiteral("template")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("template")))
        templates << KXConfiguredTemplate(element.attribute(QStringLiteral("id")),
                                          element.attribute(QStringLiteral("priceclass")),
                                          KXArticleVariants(element.attribute(QStringLiteral("variants"))),
                                          element.attribute(QStringLiteral("upright")) == QLatin1String("true"))
                         .unconfiguredTemplate();
    // Variant templates go into a list of their own with their article id, where only
    // findVariantTemplate() looks for them by article and variants.
    for (QDomElement element = root.firstChildElement(QStringLiteral("varianttemplate")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("varianttemplate")))
        variants.append({element.attribute(QStringLiteral("article")).toInt(),
                         KXConfiguredTemplate(element.attribute(QStringLiteral("id")), QString(),
                                              KXArticleVariants(element.attribute(QStringLiteral("variants"))))});
}

// Notes the article id, once however often it is asked for; no template is read here.
void KXTemplateRegistry::loadTemplates(const KXArticle& article)
{
    QWriteLocker locker(&myLock);
    if (!myLoadedArticles.contains(article.articleId()))
        myLoadedArticles << article.articleId();
}

QList<int> KXTemplateRegistry::loadedArticles() const
{
    QReadLocker locker(&myLock);
    return myLoadedArticles;
}

// Appends without looking for the same id and without a signal, unlike insertTemplate(). If the id
// is already there, findTemplateByDesignElementId() goes on finding the earlier one.
void KXTemplateRegistry::addTemplate(const KXConfiguredTemplate& configured)
{
    QWriteLocker locker(&myLock);
    myTemplates << configured.unconfiguredTemplate();
}

void KXTemplateRegistry::addVariantTemplate(int articleId, const KXConfiguredTemplate& configured)
{
    QWriteLocker locker(&myLock);
    myVariantTemplates.append({articleId, configured});
}

// Returns a copy made under the lock, so callers can loop over it while another thread changes the
// registry.
KXUnconfiguredTemplateList KXTemplateRegistry::templates() const
{
    QReadLocker locker(&myLock);
    return myTemplates;
}

// The default style sheets stay, as they have their own reset, and no signal is sent.
void KXTemplateRegistry::clear()
{
    QWriteLocker locker(&myLock);
    myTemplates.clear();
    myVariantTemplates.clear();
    myLoadedArticles.clear();
    myLastAdded.clear();
}

// A null filter accepts everything. The lock is already released when accepts() runs, so a filter
// may itself query the registry.
KXUnconfiguredTemplateList KXTemplateRegistry::getTemplates(const KXContentFilterAbstract* filter) const
{
    const KXUnconfiguredTemplateList all = templates();
    if (!filter)
        return all;
    KXUnconfiguredTemplateList accepted;
    for (const KXUnconfiguredTemplate& candidate : all) {
        if (filter->accepts(KXConfiguredTemplate(candidate)))
            accepted << candidate;
    }
    return accepted;
}

// The first template with the id wins; an invalid template means there is none.
KXConfiguredTemplate KXTemplateRegistry::findTemplateByDesignElementId(const KXDesignElementID& id) const
{
    for (const KXUnconfiguredTemplate& candidate : templates()) {
        if (candidate.designElementID() == id)
            return KXConfiguredTemplate(candidate);
    }
    return KXConfiguredTemplate();
}

// Replaces the template of the same id or appends a new one, and returns whether the design is new
// to the user. An invalid template is refused without a signal.
bool KXTemplateRegistry::insertTemplate(const KXUnconfiguredTemplate& inserted)
{
    if (!inserted.isValid())
        return false;
    KXUnconfiguredTemplate installed = inserted;
    // A design that shows in lists counts as installed, so it stops being a portal offer.
    if (installed.isVisibleInList())
        installed.setInDownloadPortal(false);
    bool known = false;
    {
        QWriteLocker locker(&myLock);
        bool found = false;
        for (KXUnconfiguredTemplate& each : myTemplates) {
            if (each.designElementID() != installed.designElementID())
                continue;
            // A design the lists did not show (the portal's offer) that comes
            // to show is new to the user.
            found = true;
            // Hidden before and visible now gives false, so the design counts as new. Visible
            // before, or hidden both times, gives true. A template that was not found leaves known
            // at false.
            known = each.isVisibleInList() || !installed.isVisibleInList();
            // Replaced in place, so the template keeps its position and the order of first matches
            // does not change.
            each = installed;
            break;
        }
        if (!found)
            myTemplates << installed;
        // Kept under the jig type until consumeLastAddedTemplate() fetches it.
        if (!known)
            myLastAdded.insert(installed.jigType(), installed);
    }
    // The write lock is released by now, so connected slots can query the registry.
    if (known)
        emit tryToInsertOldTemplate(installed);
    else
        emit insertNewTemplate(installed);
    return !known;
}

QString KXTemplateRegistry::userLayoutsFile()
{
    return KXDirectoryConfig::photoFunCategorieFile(USER_LAYOUTS_FILE, true);
}

// Wraps the plain insertTemplate(), which records each new design as last added. If that is not
// wanted, the earlier entry is read beforehand and put back afterwards.
bool KXTemplateRegistry::insertTemplate(const KXUnconfiguredTemplate& inserted, bool asLastAdded, bool asUser)
{
    KXUnconfiguredTemplate lastBefore;
    {
        QReadLocker locker(&myLock);
        // The read lock ends with this block, because the insertTemplate() call below takes the
        // write lock itself and would block on it.
        lastBefore = myLastAdded.value(inserted.jigType());
    }
    const bool added = insertTemplate(asUser ? asUserLayout(inserted) : inserted);
    if (added && !asLastAdded) {
        // A download that came before stays the one to jump to.
        QWriteLocker locker(&myLock);
        // Without an earlier entry the new one has to be removed, or the design would still be
        // reported as last added.
        if (lastBefore.isValid())
            myLastAdded.insert(inserted.jigType(), lastBefore);
        else
            myLastAdded.remove(inserted.jigType());
    }
    return added;
}

// Returns the first template of the same jig type that suits the page and the orientation and has
// the same layout, or an invalid one.
KXConfiguredTemplate KXTemplateRegistry::findTemplateWithLayout(const KXConfiguredTemplate& layout, int pageType,
                                                                const KXOrientation& orientation) const
{
    for (const KXUnconfiguredTemplate& candidate : templates()) {
        const KXConfiguredTemplate configured(candidate);
        // Page types are bits and 0 fits every page: for page type 8, a template with 0xE passes,
        // as 0xE & 8 is 8, while one with 0x6 is skipped.
        if (!configured.isJigType(layout.jigType()) || (candidate.pageTypes() != 0 && !(candidate.pageTypes() & pageType)))
            continue;
        if (candidate.orientation().fits(orientation) && configured.hasSameLayout(layout))
            return configured;
    }
    return KXConfiguredTemplate();
}

bool KXTemplateRegistry::removeUserLayout(const KXDesignElementID& id)
{
    QWriteLocker locker(&myLock);
    for (int i = 0; i < myTemplates.size(); ++i) {
        // The user flag is required besides the id, so a bundled template with that id is not
        // removed. Returning right after removeAt() keeps the shifted indexes from mattering.
        if (myTemplates.at(i).designElementID() == id && myTemplates.at(i).isUserLayout()) {
            myTemplates.removeAt(i);
            return true;
        }
    }
    return false;
}

KXUnconfiguredTemplate KXTemplateRegistry::consumeLastAddedTemplate(int jigType)
{
    QWriteLocker locker(&myLock);
    // take() also removes the entry, so a second call gives an invalid template until another
    // design is added.
    return myLastAdded.take(jigType);
}

void KXTemplateRegistry::setDefaultStyleSheet(const QString& templateGroup, const QString& title)
{
    myDefaultStyleSheets.insert(templateGroup, title);
}

KXUnconfiguredTemplateList KXTemplateRegistry::allBackgrounds(const KXArticle& article) const
{
    KXUnconfiguredTemplateList backgrounds;
    for (const KXUnconfiguredTemplate& candidate : templates()) {
        if (candidate.jigType() == 1 && candidate.fitsArticle(article))
            backgrounds << candidate;
    }
    return backgrounds;
}

KXUnconfiguredTemplateList KXTemplateRegistry::allFlatColorBackgrounds(const KXArticle& article) const
{
    KXUnconfiguredTemplateList flat;
    for (const KXUnconfiguredTemplate& candidate : templates()) {
        // Flat means a valid colour with neither an image nor a multi-colour configuration, since
        // either of those would make it more than one plain colour.
        if (candidate.jigType() != 1 || !candidate.backgroundColor().isValid() ||
            !candidate.backgroundImage().isEmpty() || candidate.multiColorConfig().isValid())
            continue;
        // Both article conditions apply only if the template sets them: an empty list or class 0
        // fits every article, and a template that sets both must meet both.
        if (!candidate.articles().isEmpty() && !candidate.articles().contains(article.articleId()))
            continue;
        if (candidate.articleClasses() != 0 && !article.hasArticleClass(KXArticleClass(candidate.articleClasses())))
            continue;
        flat << candidate;
    }
    return flat;
}

void KXTemplateRegistry::resetDefaultStyleSheets()
{
    myDefaultStyleSheets.clear();
}

// Prefers the exact variants within the price class. Invalid variants act as a wildcard and give
// the first template of the class. If no variants match, strict decides between an invalid
// template and that first one.
KXConfiguredTemplate KXTemplateRegistry::findTemplate(const QString& priceClass, const KXArticle&,
                                                      const KXArticleVariants& variants, bool strict) const
{
    KXConfiguredTemplate anyOfClass;
    for (const KXConfiguredTemplate& candidate : configuredTemplates()) {
        if (candidate.priceClass() != priceClass)
            continue;
        if (!variants.isValid() || candidate.articleVariants() == variants)
            return candidate;
        if (!anyOfClass.isValid())
            anyOfClass = candidate;
    }
    return strict ? KXConfiguredTemplate() : anyOfClass;
}

// Here invalid variants are no wildcard: they are compared like others, and there is no fallback
// within the price class.
KXConfiguredTemplate KXTemplateRegistry::findTemplateByPriceClassAndVariant(const QString& priceClass,
                                                                            const KXArticleVariants& variants) const
{
    for (const KXConfiguredTemplate& candidate : configuredTemplates()) {
        if (candidate.priceClass() == priceClass && candidate.articleVariants() == variants)
            return candidate;
    }
    return KXConfiguredTemplate();
}

// Loops over the member list itself, so the read lock is held until the result has been copied
// out.
KXConfiguredTemplate KXTemplateRegistry::findVariantTemplate(const KXArticle& article,
                                                             const KXArticleVariants& variants) const
{
    QReadLocker locker(&myLock);
    for (const auto& entry : myVariantTemplates) {
        if (entry.first == article.articleId() && entry.second.articleVariants() == variants)
            return entry.second;
    }
    return KXConfiguredTemplate();
}

// Asks for a wall picture article and also for at least one frame template that fits it. The
// overload for a context looks at page type and article class only, without searching the
// templates.
bool KXTemplateRegistry::hasFrameCategories(const KXArticle& article) const
{
    return article.hasArticleClass(KXArticleClass(WALL_PICTURES)) && productHasJigType(article, FRAMES);
}

bool KXTemplateRegistry::hasFrameCategories(const KXTemplateContext& context) const
{
    // The page type is tested as bits, so a combined value passes as soon as it contains 8.
    return (context.pageType() & LAYOUT_PAGES) && context.article().hasArticleClass(KXArticleClass(WALL_PICTURES));
}

KXConfiguredTemplate KXTemplateRegistry::findTemplateByName(const QString& name) const
{
    // Templates of the product come first; the bundled layouts cannot be cleared.
    for (const KXConfiguredTemplate& candidate : configuredTemplates() + framelessLayouts()) {
        if (candidate.id() == name)
            return candidate;
    }
    return KXConfiguredTemplate();
}

bool KXTemplateRegistry::hasWallholderCategories(const KXArticle& article) const
{
    return productHasJigType(article, WALLHOLDERS);
}

// Runs the shared filter rules over all templates and asks whether any remain, so the answer
// follows the same rules as the filtered lists. An invalid article has none.
bool KXTemplateRegistry::productHasJigType(const KXArticle& article, int jigType) const
{
    if (!article.isValid())
        return false;
    // The kind's common rules for the article alone: any page type, no category.
    const KXContentFilterParameter forArticle(KXTemplateContext(article, 0, KXArticleVariants()), KXCategorization(),
                                              QString(), false);
    const KindFilter filter(forArticle, jigType);
    return !getTemplates(&filter).isEmpty();
}

namespace {
// Both the frame part and the price class must match on the same template; an empty list of price
// classes therefore gives false.
bool hasFramePartFor(const QList<KXConfiguredTemplate>& templates, KXConfiguredTemplate::FramePart part,
                     const QStringList& priceClasses)
{
    for (const KXConfiguredTemplate& configured : templates) {
        if (configured.framePart() == part && priceClasses.contains(configured.priceClass()))
            return true;
    }
    return false;
}
}

// The registry's templates belong to the loaded articles already, so the
// context does not narrow them further.
bool KXTemplateRegistry::hasFrameGlassesCategories(const KXTemplateContext&, const QStringList& priceClasses) const
{
    return hasFramePartFor(configuredTemplates(), KXConfiguredTemplate::Glass, priceClasses);
}

bool KXTemplateRegistry::hasFramePassepartoutCategories(const KXTemplateContext&,
                                                        const QStringList& priceClasses) const
{
    return hasFramePartFor(configuredTemplates(), KXConfiguredTemplate::Passepartout, priceClasses);
}

// Collects one example page for each example key, taking the first in registry order that fits the
// article and belongs to the group. Example pages are hidden from lists, so the search goes over
// templates() without asking for visibility. An empty group gives an empty result.
QHash<KXThematicCategory, KXUnconfiguredTemplate>
KXTemplateRegistry::findExampleTemplatesForTemplateGroup(const KXArticle& article,
                                                         const KXThematicCategory& templateGroup) const
{
    QHash<KXThematicCategory, KXUnconfiguredTemplate> examples;
    if (templateGroup.isEmpty())
        return examples;
    for (const KXUnconfiguredTemplate& candidate : templates()) {
        const KXThematicCategory key = candidate.exampleKey();
        // An empty key marks an ordinary template. The check for a key already present keeps the
        // first example, as insert() would replace it with a later one.
        if (key.isEmpty() || examples.contains(key) || !candidate.fitsArticle(article) ||
            !candidate.thematicCategories(KXCategoryType::TemplateCategoryGroup).contains(templateGroup))
            continue;
        examples.insert(key, candidate);
    }
    return examples;
}
