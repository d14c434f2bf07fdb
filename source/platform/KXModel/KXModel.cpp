/*
 * Holds a product as an ordered list of double pages (scenes), together with its article, add-ons,
 * spot colour and title. Most questions are answered by walking the scenes and their pages in
 * order, so the order of the list is the order of the book. Adding or removing a double page goes
 * through the undo controller, whose commands call insertScene and takeScene. Other edits, such as
 * changes of the add-ons or the article, end in setChanged, which marks the product as modified
 * and asks for a new price.
 */
#include "KXModel.h"

#include "KXResponsiveWait.h"

#include <QFileInfo>

#include "KXLogger.h"

#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXAreaMaskable.h"
#include "KXAreaText.h"
#include "KXAreaWithClipart.h"
#include "KXAreaFotoAbstract.h"
#include "KXDirectoryConfig.h"
#include "KXFotoSafeContainer.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <QPointer>
#include <QSet>
#include <QUuid>

KXModel::KXModel(QObject* parent) : QObject(parent) {}

KXModel::~KXModel() = default;

KXFotoSafeContainer* KXModel::safeContainer() const
{
    // Created on the first call, even from a const method. The random part of the name keeps two
    // products that are open at once from sharing a folder.
    if (!mySafeContainer) {
        const QString name = QStringLiteral("safe-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        mySafeContainer = std::make_unique<KXFotoSafeContainer>(QDir(KXDirectoryConfig::temporaryDirectory()).filePath(name));
    }
    return mySafeContainer.get();
}

namespace {
// A spine page (KXPageType 0x40), one of the cover kinds the editor looks
// for the spine among (0xF03E1); right-hand inner pages are of type 4.
const int SPINE_PAGE = 0x40;
const int CALENDAR_ARTICLES = 0x2;
}

void KXModel::setTitle(const QString& title)
{
    if (title == myTitle)
        return;
    myTitle = title;
    emit windowTitleChanged(windowTitle());
}

void KXModel::setFile(const QString& file)
{
    if (file == myFile)
        return;
    myFile = file;
    emit windowTitleChanged(windowTitle());
}

QString KXModel::projectName() const
{
    if (myFile.isEmpty())
        return myTitle;
    const QFileInfo file(myFile);
    const QFileInfo folder(file.absolutePath());
    // A project may be a folder with the suffix xvbk, in which case the folder carries the name.
    // Both "Trip.xvbk/data.vbk" and "Trip.vbk" give "Trip".
    return folder.suffix() == QLatin1String("xvbk") ? folder.completeBaseName() : file.completeBaseName();
}

QString KXModel::title(bool asTheUserNamedIt) const
{
    if (!asTheUserNamedIt)
        return myTitle;
    if (!myFile.isEmpty())
        return projectName();
    // For a product not yet saved, a title equal to the article's editor name counts as not chosen
    // by the user and gives an empty string.
    return myTitle == article().editorName() ? QString() : myTitle;
}

QString KXModel::windowTitle() const
{
    if (myFile.isEmpty())
        return myTitle;
    const QString project = projectName();
    // The title is added only if it says more than the project name: project "Trip" with the title
    // "Summer" shows "Trip (Summer)".
    if (myTitle.isEmpty() || myTitle == project)
        return project;
    return QStringLiteral("%1 (%2)").arg(project, myTitle);
}

KXScene* KXModel::addScene()
{
    // The scene is appended at once, without an undo step or reset signals; appendDoublePage is
    // the way that records one.
    auto* scene = new KXScene(this);
    scene->setSpotColorAllowed(mySpotColorFeature);
    myScenes.append(scene);
    return scene;
}

void KXModel::setArticle(const KXArticle& article, bool)
{
    // Only the id is kept, not the article object; the features derived from the article are set
    // right after it and must follow each change of the id.
    myArticleId = article.articleId();
    setSpotColorFeatureAvailable(article.spotColorFeatureAvailable());
    // A map with content is charged as the catalogue's map add-on, so only
    // products for which the catalogue offers one may hold maps.
    setGeoMapsAllowed(article.findMapAddOn().isValid());
}

void KXModel::setSpotColor(const KXSpotColor& color)
{
    if (color == mySpotColor)
        return;
    mySpotColor = color;
    emit priceMayHaveChanged();
}

KXPageList KXModel::pagesWithSpotColorAllowed() const
{
    KXPageList pages;
    for (const KXScene* scene : myScenes)
        if (scene->isSpotColorAllowed())
            pages << scene->pages();
    return pages;
}

void KXModel::setSpotColorFeatureAvailable(bool available)
{
    // Kept as well as handed on, because addScene and appendDoublePage give the flag to scenes
    // made later.
    mySpotColorFeature = available;
    for (KXScene* scene : myScenes)
        scene->setSpotColorAllowed(available);
}

void KXModel::setProductVariant(const KXArticleVariants& variant, bool, bool)
{
    myVariant = variant;
}

bool KXModel::containsNotAllowedTemplates(const KXArticleVariants& variant) const
{
    for (const KXConfiguredTemplate& used : allTemplates()) {
        const KXArticleVariants madeFor = used.articleVariants();
        for (const QString& key : madeFor.keys()) {
            // Only keys known to both sides can conflict. A template made for size A and paper B
            // fits a variant that names only size A, but not one that names size C.
            if (variant.keys().contains(key) && variant.value(key) != madeFor.value(key))
                return true;
        }
    }
    return false;
}

void KXModel::applyDesignElementId(const KXDesignElementID& id, const QString& color)
{
    myDesignElement = id;
    myDesignColor = color;
}

void KXModel::setChanged()
{
    // Set before the signals go out, so that receivers already see the product as modified.
    myModified = true;
    emit modelChanged();
    emit updateStoryBoard(nullptr);
    emit modelIsDirty(true);
    // Every finished edit, undo and redo passes here; each may add or take
    // away what is charged (a map with content, a video, a paying design,
    // pages), whichever way it was made, so the price is asked anew.
    emit priceMayHaveChanged();
}

void KXModel::setModified(bool modified)
{
    if (modified) {
        setChanged();
        return;
    }
    // Marking the product as unmodified changes no content, so neither the views nor the price are
    // asked to update.
    myModified = false;
    emit modelIsDirty(false);
}

KXUndoController* KXModel::undoController()
{
    // Made on first use, so the methods that record a step need no set-up.
    if (!myUndoController)
        myUndoController = new KXUndoController(this);
    return myUndoController;
}

KXJigType KXModel::enabledSubtabs(KXScene* scene) const
{
    // Every kind of content, on any double page of the plain product.
    Q_UNUSED(scene)
    return ~0;
}

bool KXModel::hasCover() const
{
    const KXScene* first = firstScene();
    // A cover is a first double page with a single page of exactly type 1. A product with only one
    // double page has none, so the start index 1 from editorStartSceneIndex stays inside the list.
    return myScenes.size() > 1 && first && first->pages().size() == 1 && first->pages().first()->pageType() == 1;
}

int KXModel::editorStartSceneIndex() const
{
    return hasCover() ? 1 : 0;
}

KXScene* KXModel::editorStartScene() const
{
    return myScenes.value(editorStartSceneIndex());
}

void KXModel::appendDoublePage()
{
    // Built without a parent; insertScene makes the model its parent.
    auto* scene = new KXScene();
    scene->setSpotColorAllowed(mySpotColorFeature);
    const KXScene* last = myScenes.isEmpty() ? nullptr : myScenes.last();
    // The new pages have the shape of the product's pages.
    if (last && !last->pages().isEmpty() && last->pages().first()->pageType() != 1) {
        for (const KXPage* page : last->pages())
            scene->addPage(page->pageType())->setSize(page->size());
    } else {
        // After a cover page, or with nothing to copy from, a pair of types 2 and 4 is made. The
        // size comes from the last double page if it has pages, otherwise from the article.
        const QSizeF size = last && !last->pages().isEmpty() ? last->pages().first()->size() : article().pageSize();
        scene->addPage(2)->setSize(size);
        scene->addPage(4)->setSize(size);
    }
    // The commands hold the model weakly, so an undo or redo after its end does nothing instead of
    // using a dead pointer.
    QPointer<KXModel> self(this);
    undoController()->record(new KXActionCommand(
        this,
        [self, scene] { if (self) self->insertScene(scene); }, [self, scene] { if (self) self->takeScene(scene); },
        scene));
}

void KXModel::insertScene(KXScene* scene)
{
    // Views must hear of the reset before the list changes and again afterwards, or they would
    // keep working with indexes of the old list.
    emit modelAboutToBeReset();
    scene->setParent(this);
    myScenes.append(scene);
    emit modelReset();
}

void KXModel::takeScene(KXScene* scene)
{
    emit modelAboutToBeReset();
    myScenes.removeAll(scene);
    // Without this the model would delete the scene as its child, although the undo step still
    // refers to it.
    scene->setParent(nullptr);
    emit modelReset();
}

void KXModel::removeLastScene()
{
    if (myScenes.isEmpty())
        return;
    KXScene* scene = myScenes.last();
    QPointer<KXModel> self(this);
    // The same two actions as in appendDoublePage, with their roles exchanged. Since only the last
    // scene is taken, appending on undo puts it back in its old position.
    undoController()->record(new KXActionCommand(
        this,
        [self, scene] { if (self) self->takeScene(scene); }, [self, scene] { if (self) self->insertScene(scene); },
        scene));
}

void KXModel::logFillLevel() const
{
    int areas = 0;
    for (const KXScene* scene : myScenes)
        areas += scene->areas().size();
    KXLogger::instance()->legacyLog(
        QStringLiteral("FILL LEVEL scenes:%1 areas:%2").arg(myScenes.size()).arg(areas));
}

KXPageList KXModel::pages() const
{
    KXPageList result;
    for (const KXScene* scene : myScenes)
        result << scene->pages();
    return result;
}

int KXModel::pageAlignment(const KXPage* page) const
{
    return page ? page->pageAlignment() : 0;
}

// Adds up the pages of the double pages before this one. After a cover of one page and an inner
// double page of two, the third scene starts at index 3; an unknown scene gives -1.
int KXModel::indexOfFirstPageOfScene(const KXScene* scene) const
{
    int index = 0;
    for (const KXScene* doublePage : myScenes) {
        if (doublePage == scene)
            return index;
        index += doublePage->pages().size();
    }
    return -1;
}

KXFotoList KXModel::fotos(int areaTypeMask) const
{
    return fotos(areaTypeMask, nullptr);
}

KXFotoList KXModel::fotos(int areaTypeMask, KXResponsiveWait* wait) const
{
    KXFotoList result;
    // A photo used several times is listed once, at its first use; two photos count as the same if
    // their paths are equal.
    QSet<QString> seen;
    const auto add = [&result, &seen](const KXFoto& foto) {
        if (foto.isValid() && !seen.contains(foto.path())) {
            seen.insert(foto.path());
            result << foto;
        }
    };
    for (const KXPage* page : pages()) {
        // Called once per page, so the application can respond while a large product is searched.
        if (wait)
            wait->keepAnswering();
        // The background is fetched apart from the other areas and needs only a valid photo,
        // whereas those must also report content.
        if ((areaTypeMask & KXAreaTypePhotoBackground) && page->backgroundArea())
            add(page->backgroundArea()->foto());
        for (const KXAreaAbstract* area : page->areas()) {
            if (area->isOfType(areaTypeMask) && area->hasContent())
                add(area->foto());
        }
    }
    return result;
}

KXAreaAbstract* KXModel::findFotoAreaWithId(uint areaId) const
{
    for (const KXPage* page : pages()) {
        // The search covers photos and photo backgrounds only; an id that belongs to another kind
        // of area gives null.
        for (KXAreaAbstract* area : page->findSomeAreas(KXAreaTypePhoto | KXAreaTypePhotoBackground)) {
            if (area->areaId() == areaId)
                return area;
        }
    }
    return nullptr;
}

int KXModel::pageCount() const
{
    int pages = 0;
    for (const KXScene* scene : myScenes)
        pages += scene->pages().size();
    return pages;
}

// A bound of zero or less means no limit, as hasPossibleNumberOfPages reads it.
void KXModel::setPageBounds(int minPages, int maxPages)
{
    myMinPages = minPages;
    myMaxPages = maxPages;
}

KXPage* KXModel::lastPageOfType(int pageTypeMask) const
{
    for (auto scene = myScenes.crbegin(); scene != myScenes.crend(); ++scene) {
        // Kept in a local list, so that both iterators of the inner loop belong to the same list.
        const QList<KXPage*> pages = (*scene)->pages();
        for (auto page = pages.crbegin(); page != pages.crend(); ++page) {
            if ((*page)->isType(pageTypeMask))
                return *page;
        }
    }
    return nullptr;
}

// The caller's mask alone decides; the first match from the front wins.
KXPage* KXModel::frontCoverPage(int pageTypeMask) const
{
    for (const KXScene* scene : myScenes) {
        for (KXPage* page : scene->pages()) {
            if (page->isType(pageTypeMask))
                return page;
        }
    }
    return nullptr;
}

KXPage* KXModel::spinePage(int pageTypeMask) const
{
    KXPage* spine = lastPageOfType(SPINE_PAGE);
    // The last spine page is held against the caller's mask afterwards. If it does not match, the
    // result is null rather than some other page.
    return spine && spine->isType(pageTypeMask) ? spine : nullptr;
}

bool KXModel::hasOnlyEmptyPages() const
{
    for (const KXPage* page : pages()) {
        if (page->hasAnyUserDefinedContent())
            return false;
    }
    return true;
}

void KXModel::applyPageNumberConfig(const KXPageNumberConfig& config)
{
    myPageNumberConfig = config;
    emit pageNumberingChanged();
}

void KXModel::setPageNamingStyle(int style)
{
    // An unchanged style records nothing, which spares the user an undo step without effect.
    if (style == myPageNamingStyle)
        return;
    QPointer<KXModel> self(this);
    // The command carries the old and the new value and uses this one setter for both directions.
    undoController()->record(new KXPropertyCommand<int>(this, myPageNamingStyle, style, [self](const int& value) {
        if (self)
            self->myPageNamingStyle = value;
    }));
}

KXIntRange KXModel::rangeOfAllNormalPages() const
{
    int count = 0;
    for (const KXScene* scene : myScenes) {
        for (const KXPage* page : scene->pages()) {
            if (!(page->pageType() & COVER_PAGE_TYPES))
                ++count;
        }
    }
    // Cover kinds do not count, so a cover page and 24 inner pages give 1 to 24. Without inner
    // pages the range ends at 0, before its start.
    return KXIntRange(1, count);
}

KXScene* KXModel::findSceneDuplicationTarget(const KXScene* scene) const
{
    const int index = sceneNumber(scene);
    if (index < 0)
        return nullptr;
    // Cards are copied whole: the target is the first side of an empty card.
    const int perCard = useTwoStoryBoards() ? std::max(1, subPagesPerCard()) : 1;
    const auto isEmpty = [this](int i) { return myScenes.at(i)->areas().withContent().isEmpty(); };
    // Searches only behind the source and does not wrap to the front. With two sides per card and
    // the source at 1, side 2 is tried first; content on 2 or 3 moves the search on to 4.
    for (int i = index + 1; i < myScenes.size(); ++i) {
        if (i % perCard != 0)
            continue;
        bool empty = true;
        // The upper bound is capped at the end of the list, as the last card may have fewer sides
        // than the others.
        for (int side = i; side < std::min(i + perCard, int(myScenes.size())) && empty; ++side)
            empty = isEmpty(side);
        if (empty)
            return myScenes.at(i);
    }
    return nullptr;
}

QList<KXScene*> KXModel::findAllFrontScenes() const
{
    QList<KXScene*> result;
    const int perCard = std::max(1, subPagesPerCard());
    // With two sides per card these are the indexes 0, 2, 4; findAllRearScenes takes the remaining
    // ones. With one side per card every scene is a front.
    for (int i = 0; i < myScenes.size(); i += perCard)
        result << myScenes.at(i);
    return result;
}

QList<KXScene*> KXModel::findAllRearScenes() const
{
    QList<KXScene*> result;
    const int perCard = std::max(1, subPagesPerCard());
    for (int i = 0; i < myScenes.size(); ++i) {
        if (i % perCard != 0)
            result << myScenes.at(i);
    }
    return result;
}

void KXModel::relocateScene(KXScene* scene, int index)
{
    const int from = myScenes.indexOf(scene);
    // The index is the place the scene has after the move, so it must lie inside the present list;
    // the end position itself is refused.
    if (from < 0 || index < 0 || index >= myScenes.size() || from == index)
        return;
    emit modelAboutToBeReset();
    myScenes.move(from, index);
    emit modelReset();
}

KXAreaAbstract* KXModel::spineArea(int pageTypeMask) const
{
    // An area that has been taken off its page no longer counts as the spine area.
    if (!mySpineArea || !mySpineArea->page() || !mySpineArea->page()->isType(pageTypeMask))
        return nullptr;
    return mySpineArea;
}

bool KXModel::hasSpine() const
{
    return lastPageOfType(SPINE_PAGE) != nullptr;
}

bool KXModel::hasSpineLogo() const
{
    for (const KXPage* page : pages()) {
        if (page->isType(SPINE_PAGE) && !page->findSomeAreas(KXAreaTypeSpineLogo).isEmpty())
            return true;
    }
    return false;
}

void KXModel::setSpineLogo(bool on)
{
    KXPage* spine = lastPageOfType(SPINE_PAGE);
    // Leaving when the state already fits also keeps a second logo from being added.
    if (!spine || on == hasSpineLogo())
        return;
    if (on) {
        spine->addArea(KXAreaTypeSpineLogo);
        return;
    }
    // Removes each logo found on this page, not just the first.
    for (KXAreaAbstract* logo : spine->findSomeAreas(KXAreaTypeSpineLogo))
        spine->removeArea(logo);
}

KXAreaAbstract* KXModel::titleArea() const
{
    return myTitleArea;
}

void KXModel::setTitleArea(KXAreaAbstract* area)
{
    myTitleArea = area;
}

void KXModel::setSpineArea(KXAreaAbstract* area)
{
    mySpineArea = area;
}

QString KXModel::addPageChunkToolTip() const
{
    return QStringLiteral("2 Seiten am Ende hinzufügen (höchstens %1 Seiten)").arg(myMaxPages);
}

QString KXModel::removePageChunkToolTip() const
{
    return QStringLiteral("Die letzten 2 Seiten entfernen (mindestens %1 Seiten)").arg(myMinPages);
}

// Without the spot colour feature nothing is offered. Otherwise the article's own list wins, and
// the three colours below stand in only if that list is empty.
QList<KXSpotColor> KXModel::allowedSpotColors(bool printable) const
{
    Q_UNUSED(printable)
    if (!mySpotColorFeature)
        return {};
    if (!article().availableSpotColors().isEmpty())
        return article().availableSpotColors();
    return {KXSpotColor(QStringLiteral("gold")), KXSpotColor(QStringLiteral("silver")),
            KXSpotColor(QStringLiteral("white"))};
}

KXThematicCategorySet KXModel::prohibitedSpotColors(const KXPageType& pageType, bool forDesignElements) const
{
    Q_UNUSED(pageType)
    // A design element made for a foil the product does not print would come
    // out without it, so its colour is not offered. Design styles, themes and
    // book templates take the product's own colour instead, and an article
    // that names no colours prints every one.
    KXThematicCategorySet prohibited;
    const QList<KXSpotColor> printed = article().availableSpotColors();
    if (!forDesignElements || printed.isEmpty())
        return prohibited;
    // If the article prints gold alone, the other three names end up in the prohibited set.
    for (const char* name : {"gold", "silver", "rosegold", "silverink"}) {
        if (!printed.contains(KXSpotColor(QLatin1String(name))))
            prohibited.insert(KXThematicCategory::fromSpotColorName(QLatin1String(name)));
    }
    return prohibited;
}

KXModelConversionResult KXModel::convertTo(const KXConfiguredArticle& target, KXScene* keptScene, bool silently)
{
    Q_UNUSED(keptScene)
    Q_UNUSED(silently)
    const KXArticle article = target.article();
    if (!article.isValid())
        return KXModelConversionResult(KXModelConversionResult::Failed);
    if (article.articleId() == myArticleId)
        return KXModelConversionResult(KXModelConversionResult::Unnecessary);
    // Must be read before setArticle, since article() describes the new product afterwards and the
    // two formats could not be compared.
    const QSizeF oldFormat = this->article().pageSize();
    // The double pages stay: the article decides the price and the checks.
    setArticle(article, true);
    setChanged();
    notifyFrameCompatibility(oldFormat);
    return KXModelConversionResult(KXModelConversionResult::Converted);
}

void KXModel::notifyFrameCompatibility(const QSizeF& oldFormat)
{
    // A frame, its glass and its passe-partout are cut to the page format: on
    // a new format the editor shows a hint; empty texts close an earlier one.
    bool framed = false;
    // Any one of the three parts on any page is enough to call the product framed.
    for (const KXPage* page : pages())
        framed = framed || page->templateFrame().isValid() || page->templateFrameGlass().isValid() ||
                 page->templateFramePassepartout().isValid();
    if (framed && article().pageSize() != oldFormat)
        emit convertionCompatibilityNotified(tr("Rahmen passt nicht"),
                                             tr("Der Rahmen passt nicht zum Format dieses Produkts. "
                                                "Bitte wählen Sie einen Rahmen im neuen Format."));
    else
        emit convertionCompatibilityNotified(QString(), QString());
}

void KXModel::setBundledProjectIdentifier(const KXProjectIdentifier& id, const KXModel* partner)
{
    Q_UNUSED(partner)
    if (myBundledProjectId == id.projectID())
        return;
    myBundledProjectId = id.projectID();
    setChanged();
}

QList<KXConfiguredTemplate> KXModel::allTemplates() const
{
    QList<KXConfiguredTemplate> result;
    for (const KXPage* page : pages()) {
        // Each page adds its own entries, so a template used on three pages appears three times.
        for (const KXConfiguredTemplate& used :
             {page->layoutTemplate(), page->templateFrame(), page->templateFrameGlass()}) {
            if (used.isValid())
                result << used;
        }
    }
    return result;
}

QMap<QString, QString> KXModel::propertyMap() const
{
    QMap<QString, QString> properties;
    properties.insert(QStringLiteral("articleid"), QString::number(myArticleId));
    // The variant and spot colour are left out when not set, so readers must expect missing keys;
    // the article id is written in any case.
    if (myVariant.isValid())
        properties.insert(QStringLiteral("variant"), myVariant.toString());
    if (mySpotColor.isValid())
        properties.insert(QStringLiteral("spotcolor"), mySpotColor.name());
    return properties;
}

KXArticle KXModel::addOn(const KXPriceClass& priceClass) const
{
    for (const KXArticle& addOn : myAddOns) {
        // An invalid price class matches nothing, even if an add-on has no valid class of its own.
        if (priceClass.isValid() && KXPriceClass(addOn.priceClass()) == priceClass)
            return addOn;
    }
    return KXArticle::null();
}

bool KXModel::hasAddOn(const KXArticle& article, bool compareVariants) const
{
    for (const KXArticle& addOn : myAddOns) {
        if (addOn == article && (!compareVariants || addOn.selectedVariants() == article.selectedVariants()))
            return true;
    }
    return false;
}

void KXModel::addAddOnArticle(const KXArticle& addOn)
{
    if (!addOn.isValid())
        return;
    // An equal add-on is replaced in place, not listed twice, so the newly passed one counts.
    const int index = myAddOns.indexOf(addOn);
    if (index >= 0)
        myAddOns[index] = addOn;
    else
        myAddOns << addOn;
    setChanged();
}

void KXModel::removeAddOnArticle(const KXArticle& addOn)
{
    // Nothing found means nothing changed: the product is not marked as modified and no new price
    // is requested.
    if (myAddOns.removeAll(addOn) == 0)
        return;
    setChanged();
}

void KXModel::removeAddOn(const KXArticleClass& articleClass)
{
    const KXModelAddOnList kept = myAddOns.filter(articleClass, false);
    // The filter keeps the add-ons outside the class. An equal size means that none belonged to
    // it.
    if (kept.size() == myAddOns.size())
        return;
    myAddOns = kept;
    setChanged();
}

KXPriceClass KXModel::usedSpotColorAddOn() const
{
    // The colour must be set and also be listed by the article. An article that lists no colours
    // gives an empty price class here, although allowedSpotColors offers a default choice for it.
    if (!mySpotColor.isValid() || !article().availableSpotColors().contains(mySpotColor))
        return KXPriceClass();
    return KXPriceClass(KXArticle::spotColorPriceClass(mySpotColor));
}

KXJigKeySet KXModel::collectAllJigs() const
{
    KXJigKeySet keys;
    auto add = [&keys](const KXDesignElementID& id) {
        if (id.isValid())
            keys.insert(KXJigKey(id));
    };
    add(myDesignElement);
    for (KXPage* page : pages()) {
        add(page->designStyleID());
        for (KXAreaAbstract* area : page->areas()) {
            // Two separate checks, not alternatives: an area may have both a clipart and a mask.
            // Keys that occur more than once merge in the set.
            if (auto* clipart = qobject_cast<KXAreaWithClipart*>(area))
                add(clipart->abstractDecorationDesignElementID());
            if (auto* maskable = qobject_cast<KXAreaMaskable*>(area))
                add(maskable->mask());
        }
    }
    return keys;
}

int KXModel::countUsedPagesFromFront() const
{
    const KXPageList all = pages();
    // Walks from the back to the last page with content. If that is index 6 of 10 pages the result
    // is 7; empty pages before it are counted as used.
    for (int index = all.size() - 1; index >= 0; --index) {
        for (KXAreaAbstract* area : all.at(index)->areas()) {
            if (area->hasContent())
                return index + 1;
        }
    }
    return 0;
}

void KXModel::cleanupSafeRegions()
{
    // Only the product's own copies go: project files (the autosave copy
    // the recovery reads) and sub-folders stay.
    const QDir region(safeContainer()->temporaryDir());
    if (!region.exists())
        return;
    // The files in use are gathered completely before the first one is removed. Both sides are
    // compared as absolute paths, since a photo may name its file in another form.
    QSet<QString> shown;
    for (const KXPage* page : pages()) {
        if (page->backgroundArea())
            shown.insert(QFileInfo(page->backgroundArea()->foto().path()).absoluteFilePath());
        for (const KXAreaAbstract* area : page->areas()) {
            const KXFoto foto = area->foto();
            if (foto.isValid())
                shown.insert(QFileInfo(foto.path()).absoluteFilePath());
        }
    }
    int removed = 0;
    for (const QFileInfo& file : region.entryInfoList(QDir::Files | QDir::Hidden)) {
        // The suffix is compared without regard to case, so a project file named "COPY.VBK" is
        // kept too.
        if (file.suffix().compare(QLatin1String("vbk"), Qt::CaseInsensitive) == 0
            || shown.contains(file.absoluteFilePath()))
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    KXLogger::instance()->log(QStringLiteral("MODEL ACTION:cleanupSafeRegions REMOVED:%1").arg(removed));
}

bool KXModel::isSpineText(const KXAreaAbstract* area) const
{
    const auto* text = qobject_cast<const KXAreaText*>(area);
    if (!text || text->model() != this || !text->page())
        return false;
    // Three ways lead to a spine text: it stands on a spine page, it is the registered spine area,
    // or it has the spine text type on a page of a cover kind.
    return text->page()->isType(SPINE_PAGE) || text == mySpineArea.data()
           || (text->textType() == SPINE_TEXT_TYPE && text->page()->isType(COVER_PAGE_TYPES));
}

void KXModel::sendRequestToRestoreSpinePageOrientation()
{
    emit pleaseRestoreSpinePageOrientation();
}

bool KXModel::hasPossibleNumberOfPages() const
{
    const int pages = pageCount();
    return (myMinPages <= 0 || pages >= myMinPages) && (myMaxPages <= 0 || pages <= myMaxPages);
}

int KXModel::countEmptyRemovablePages() const
{
    // A calendar's sheets are its cover and its months: none of them can go.
    if (hasArticleClass(KXArticleClass(CALENDAR_ARTICLES)))
        return 0;
    // Only whole double pages at the end go, as the page-count change takes them.
    int empty = 0;
    // Stops before the scene the editor starts with, so that one stays even if it is empty. The
    // first double page with content, seen from the end, finishes the count.
    for (int i = myScenes.size() - 1; i > editorStartSceneIndex(); --i) {
        const KXScene* scene = myScenes.at(i);
        if (!scene->areas().withContent().isEmpty())
            break;
        // Pages of a cover kind do not count, even within an empty double page.
        for (const KXPage* page : scene->pages())
            empty += page->isType(COVER_PAGE_TYPES) ? 0 : 1;
    }
    const int increment = std::max(1, myPageIncrement);
    // Pages go in whole steps: with an increment of 2, five empty pages count as four.
    empty -= empty % increment;
    const int numbered = rangeOfAllNormalPages().countElements();
    // Steps back until at least one normal page and the minimum remain. With 26 pages, 10 of them
    // empty, a minimum of 20 and an increment of 2, the count falls from 10 to 8 to 6, which
    // leaves exactly 20.
    while (empty > 0 && (numbered - empty < 1 || (myMinPages > 0 && pageCount() - empty < myMinPages)))
        empty -= increment;
    return std::max(0, empty);
}

void KXModel::moveEmptyFotosToBack()
{
    for (KXPage* page : pages())
        page->restackEmptyFotoAreasToBack();
}

KXCheckModelResult KXModel::checkModel() const
{
    KXCheckModelResult result;
    bool anyFoto = false;
    for (const KXPage* page : pages()) {
        for (KXAreaAbstract* area : page->findSomeAreas(KXAreaTypePhoto | KXAreaTypePhotoBackground)) {
            // The cast is unchecked and relies on the mask above yielding photo areas only;
            // widening the mask would break it.
            const KXFoto foto = static_cast<KXAreaFotoAbstract*>(area)->foto();
            if (!foto.isValid())
                continue;
            anyFoto = true;
            // An area without a photo was skipped above and does not hinder an order. A photo
            // whose file is gone does, and the message names its page.
            if (!foto.exists())
                result.addAbortSituation(tr("Das Foto „%1“ auf Seite %2 wurde nicht gefunden.")
                                             .arg(foto.fileName())
                                             .arg(page->visiblePageNumber()));
        }
    }
    result.setHasNoFotos(!anyFoto);
    return result;
}

KXPage* KXModel::firstPageOfType(int pageTypeMask) const
{
    for (KXPage* page : pages()) {
        if (page->isType(pageTypeMask))
            return page;
    }
    return nullptr;
}

KXPage* KXModel::nPagesBehind(KXPage* page, int n) const
{
    const KXPageList all = pages();
    const int index = all.indexOf(page);
    // A negative n looks towards the front. value() gives null past either end, so callers need no
    // range check but must expect null.
    return index < 0 ? nullptr : all.value(index + n);
}

bool KXModel::containsVideos() const
{
    for (const KXPage* page : pages()) {
        for (KXAreaAbstract* area : page->findSomeAreas(KXAreaTypePhoto | KXAreaTypePhotoBackground)) {
            const auto* photo = qobject_cast<const KXAreaFotoAbstract*>(area);
            // A single video is enough, so the search ends at the first one; photo backgrounds are
            // searched as well.
            if (photo && photo->foto().isVideo())
                return true;
        }
    }
    return false;
}
