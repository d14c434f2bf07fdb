/*
 * Keeps a page's areas in z order together with its templates, frame parts and style, and answers
 * questions about its place in the product. Product and double page are found through the QObject
 * parent, so a page without them falls back to defaults. Most changes take one of two ways: with a
 * product they are recorded as a command on its undo controller, without one they are applied
 * directly. The commands come back through private methods such as insertAreas() and takeAreas(),
 * which set the areas' parent and then announce the change.
 */
#include "KXPage.h"

#include "KXDesignStyleRegistry.h"
#include "KXSurroundingRenderer.h"
#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXAreaType.h"
#include "KXTemplateAnalysis.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXScene.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoCommandPagePutArea.h"
#include "KXUndoCommandPageStyles.h"
#include "KXUndoController.h"

#include <QMetaMethod>
#include <QPointer>
#include <QSet>

KXScene* KXPage::scene() const
{
    // A missing parent or one of another class gives null, which the callers below have to handle.
    return qobject_cast<KXScene*>(parent());
}

KXModel* KXPage::model() const
{
    KXScene* owner = scene();
    return owner ? owner->model() : nullptr;
}

QString KXPage::description(int style) const
{
    Q_UNUSED(style)
    const int coverPages = 0xf03e1;
    if (myPageType & coverPages)
        return tr("Umschlag %1").arg(pageIndex() + 1);
    // Covers and other pages share one running index: the page after a single cover page is "Seite
    // 2", not "Seite 1".
    return tr("Seite %1").arg(pageIndex() + 1);
}

int KXPage::pageIndex() const
{
    KXScene* owner = scene();
    if (!owner)
        return 0;
    KXModel* product = owner->model();
    // Without a product only the place within the double page is known.
    if (!product)
        return owner->pages().indexOf(const_cast<KXPage*>(this));
    int index = 0;
    // Adds up the pages of the double pages before this one: after a double page of one page, the
    // second page of the next gets 1 + 1 = 2.
    for (const KXScene* doublePage : product->scenes()) {
        if (doublePage == owner)
            return index + owner->pages().indexOf(const_cast<KXPage*>(this));
        index += doublePage->pages().size();
    }
    return index;
}

namespace {
const QMetaMethod& areasContentsChangedSignal()
{
    // Looked up once and kept, as announceAreas() needs it at each change.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&KXPage::areasContentsChanged);
    return signal;
}
}

void KXPage::insertAreas(int index, const KXAreaAbstractList& areas)
{
    if (areas.isEmpty())
        return;
    // The index is clamped, then counts up, so the areas keep their order: a and b put at 1 into
    // x, y give x, a, b, y.
    int at = qBound(0, index, myAreas.size());
    for (KXAreaAbstract* area : areas) {
        area->setParent(this);
        myAreas.insert(at++, area);
    }
    announceAreas(areas);
}

void KXPage::takeAreas(const KXAreaAbstractList& areas)
{
    KXAreaAbstractList taken;
    for (KXAreaAbstract* area : areas) {
        // Only areas really found here lose their parent and are announced; areas of other pages
        // in the list stay untouched. Afterwards no page owns the taken ones, so the caller must
        // keep or delete them.
        if (myAreas.removeAll(area) > 0) {
            area->setParent(nullptr);
            taken << area;
        }
    }
    if (!taken.isEmpty())
        announceAreas(taken);
}

void KXPage::announceAreas(const KXAreaAbstractList& areas)
{
    // Sent for each change, whether or not anybody listens to the signal with the list.
    emit areasChanged();
    // Mostly only the shown pages are listened to: of a hundred pages filled
    // in one step, the others build no list for nobody.
    if (isSignalConnected(areasContentsChangedSignal()))
        emit areasContentsChanged(this, areas);
}

KXAreaAbstractList KXPage::intersectingAreas(int intersect, int typeMask) const
{
    KXAreaAbstractList areas = findSomeAreas(typeMask);
    // With the "reaching in" bit, areas of the other pages of the double
    // page that reach into this one count too (an area across the fold
    // belongs to one page but lies on both).
    if (!(intersect & INTERSECT_REACHING_IN) || !scene())
        return areas;
    // The page's rectangle measured from the left page, to be compared with the areas' rectangles
    // in the double page.
    const QRectF onDoublePage(QPointF() + scene()->offsetBetween(scene()->leftPage(), this), size());
    for (KXPage* other : scene()->pages()) {
        if (other == this)
            continue;
        for (KXAreaAbstract* area : other->findSomeAreas(typeMask))
            if (area->rectInModel().intersects(onDoublePage))
                areas << area;
    }
    return areas;
}

KXAreaAbstract* KXPage::addArea(int areaType)
{
    // A kind the factory cannot make arrives as null and is passed on as null.
    return addPreparedArea(KXModelFactory::createArea(areaType));
}

KXAreaAbstract* KXPage::addPreparedArea(KXAreaAbstract* area)
{
    if (!area)
        return nullptr;
    KXModel* owner = model();
    if (!owner) {
        // Without a product there is no undo controller; the area goes straight onto the page.
        insertArea(myAreas.size(), area);
        return area;
    }
    // The command keeps the area alive while it is undone (off the page).
    owner->undoController()->record(
        new KXUndoCommandPagePutArea(owner, this, {area}, myAreas.size(), KXUndoCommandPagePutArea::PutOn));
    return area;
}

void KXPage::addPreparedAreas(const KXAreaAbstractList& areas)
{
    if (areas.isEmpty())
        return;
    KXModel* owner = model();
    if (!owner) {
        insertAreas(myAreas.size(), areas);
        return;
    }
    owner->undoController()->record(
        new KXUndoCommandPagePutArea(owner, this, areas, myAreas.size(), KXUndoCommandPagePutArea::PutOn));
}

void KXPage::removeArea(KXAreaAbstract* area)
{
    if (!myAreas.contains(area))
        return;
    // Pins mean nothing without their map: they go with it.
    for (KXAreaAbstract* follower : area->followingAreas()) {
        // A follower may lie on another page, so its own page removes it, each with a command of
        // its own.
        if (KXPage* own = follower->page())
            own->removeArea(follower);
    }
    // Taken only after the followers are gone, since they may have lain below: with a pin at 0 and
    // its map at 2, the map is now at 1. Undoing in reverse puts the map back at 1 and then the
    // pin at 0, which restores both places.
    const int index = myAreas.indexOf(area);
    KXModel* owner = model();
    if (!owner) {
        takeArea(area);
        // takeArea() has cleared the parent and no command keeps the area, so it is deleted here,
        // once control returns to the event loop.
        area->deleteLater();
        return;
    }
    owner->undoController()->record(
        new KXUndoCommandPagePutArea(owner, this, {area}, index, KXUndoCommandPagePutArea::TakeOff));
}

void KXPage::transferArea(KXAreaAbstract* area, KXPage* target, int index)
{
    // removeOne() comes last in the condition, so a refused transfer leaves the list as it was.
    if (!target || target == this || !myAreas.removeOne(area))
        return;
    // The area never belongs to no page in between, so the canvas keeps it selected.
    area->setParent(target);
    target->myAreas.insert(qBound(0, index, target->myAreas.size()), area);
    // Announced only when both lists and the parent agree, so listeners on either page see the
    // finished state.
    announceAreas(KXAreaAbstractList{area});
    target->announceAreas(KXAreaAbstractList{area});
}

void KXPage::moveAreaToIndex(KXAreaAbstract* area, int index)
{
    const int from = myAreas.indexOf(area);
    // The index counts in the list without the area: moving a to 2 in a, b, c first leaves b, c
    // and then gives b, c, a.
    const int to = qBound(0, index, myAreas.size() - 1);
    if (from < 0 || from == to)
        return;
    // The command can outlive the page; the guarded pointer then turns undo and redo into nothing.
    QPointer<KXPage> self(this);
    auto move = [self, area](int target) {
        if (!self || !self->myAreas.removeOne(area))
            return;
        self->myAreas.insert(target, area);
        emit self->areasChanged();
    };
    KXModel* owner = model();
    if (!owner) {
        move(to);
        return;
    }
    owner->undoController()->record(new KXActionCommand(owner, [move, to] { move(to); }, [move, from] { move(from); }));
}

// The background is kept apart from myAreas, so the area queries and the z order do not include
// it.
KXPage::KXPage(int pageType, QObject* parent)
    : QObject(parent), myPageType(pageType), myBackground(new KXAreaBackground(this))
{
}

KXAreaBackground* KXPage::backgroundArea() const
{
    return myBackground;
}

KXSurroundingRenderer* KXPage::surroundingRenderer() const
{
    static KXSurroundingRenderer renderer;
    return &renderer;
}

int KXPage::pageAlignment() const
{
    const QList<KXPage*> pages = scene() ? scene()->pages() : QList<KXPage*>();
    const int index = pages.indexOf(const_cast<KXPage*>(this));
    // Also covers a page without a double page, where the index is -1. Three pages give 0x01, 0x04
    // and 0x02; a single page counts as left-hand.
    if (index <= 0)
        return 0x01;
    return index == pages.size() - 1 ? 0x02 : 0x04;
}

bool KXPage::hasOneSidedTemplateSet() const
{
    const KXScene* doublePage = scene();
    // A page that belongs to no double page counts as one-sided too.
    return !doublePage || doublePage->pages().size() == 1;
}

bool KXPage::isUsableAndUnlocked() const
{
    // Every page type that holds design content (KXPageType mask 0xF03F9).
    return !myLocked && (myPageType & 0xF03F9);
}

int KXPage::offsetInVarioProduct() const
{
    return scene() ? scene()->pages().indexOf(const_cast<KXPage*>(this)) : 0;
}

QRectF KXPage::findRectForNewArea() const
{
    // On a page of 2100 x 2970 the side is 700 and the square starts at (700, 1135).
    const qreal side = qMin(mySize.width(), mySize.height()) / 3;
    return QRectF((mySize.width() - side) / 2, (mySize.height() - side) / 2, side, side);
}

QSizeF KXPage::reasonableSizeFor(qreal width, qreal height) const
{
    if (width <= 0 || height <= 0)
        return QSizeF(width, height);
    // The tighter limit decides, and 1 prevents enlarging: 1400 x 1400 on a page of 2100 x 2970
    // gets min(1, 0.5, 1.06) = 0.5 and becomes 700 x 700.
    const qreal factor = qMin<qreal>(1, qMin(mySize.width() / 3 / width, mySize.height() / 2 / height));
    return QSizeF(width * factor, height * factor);
}

void KXPage::setDesignStyleID(const KXDesignElementID& style)
{
    setDesignStyleIDs({this}, style);
}

void KXPage::setDesignStyleIDs(const QList<KXPage*>& pages, const KXDesignElementID& style)
{
    QList<KXPage*> changed;
    for (KXPage* page : pages) {
        // Pages that already have the style are left out; if none remains, no undo command is
        // made.
        if (page->myDesignStyle == style)
            continue;
        if (page->model())
            changed << page;
        else
            page->myDesignStyle = style;
    }
    if (changed.isEmpty())
        return;
    // The first page's product records the command for all, so the pages must belong to the same
    // product.
    KXModel* owner = changed.first()->model();
    owner->undoController()->record(new KXUndoCommandPageStyles(owner, changed, style));
}

void KXPage::setBookTemplateDoublePageIndex(int index)
{
    if (index == myBookTemplateDoublePage)
        return;
    KXModel* owner = model();
    if (!owner) {
        myBookTemplateDoublePage = index;
        return;
    }
    QPointer<KXPage> self(this);
    owner->undoController()->record(
        new KXPropertyCommand<int>(owner, myBookTemplateDoublePage, index, [self](int value) {
            if (self)
                self->myBookTemplateDoublePage = value;
        }));
}

bool KXPage::styleDefinesDecorationPart(const KXAreaDecorationPart& part) const
{
    // The registry is only asked when the page has a valid style.
    return hasDesignStyle()
           && KXDesignStyleRegistry::instance()->findStyleByDesignElementId(myDesignStyle).decorationParts().intersects(part);
}

int KXPage::productionPageNumber() const
{
    KXModel* owner = model();
    // Follows the order of the product's own page list, whereas pageIndex() walks through the
    // double pages.
    return owner ? owner->pages().indexOf(const_cast<KXPage*>(this)) : -1;
}

int KXPage::visiblePageNumber() const
{
    KXModel* owner = model();
    if (!owner || (myPageType & KXModel::COVER_PAGE_TYPES))
        return 0;
    int number = 0;
    for (const KXScene* doublePage : owner->scenes()) {
        for (const KXPage* page : doublePage->pages()) {
            // Counted before the comparison, so the first page that is no cover gets 1; covers in
            // between do not raise the number.
            if (!(page->pageType() & KXModel::COVER_PAGE_TYPES))
                ++number;
            if (page == this)
                return number;
        }
    }
    return 0;
}

KXConfiguredTemplate KXPage::currentTemplate(int layerType) const
{
    const auto exact = myTemplates.constFind(layerType);
    if (exact != myTemplates.cend())
        return exact.value();
    // QMap runs through its keys in ascending order, so the lowest matching layer wins: the mask
    // 12 with templates on 4 and 8 finds the one on 4.
    for (auto it = myTemplates.cbegin(); it != myTemplates.cend(); ++it) {
        if (it.key() & layerType)
            return it.value();
    }
    return KXConfiguredTemplate();
}

void KXPage::setCurrentTemplate(const KXConfiguredTemplate& configured, int layerType)
{
    setKeyedTemplate(&KXPage::myTemplates, layerType, configured, [](KXPage* page) { emit page->templatesChanged(); });
}

void KXPage::setKeyedTemplate(QMap<int, KXConfiguredTemplate> KXPage::*templates, int key,
                              const KXConfiguredTemplate& configured, void (*announce)(KXPage*))
{
    using Templates = QMap<int, KXConfiguredTemplate>;
    // Changes a copy, so the page still holds the old map when the command is made and undo can
    // restore it.
    Templates changed = this->*templates;
    if (configured.isValid())
        changed.insert(key, configured);
    else
        changed.remove(key);
    // Setting the same template again, or emptying an empty layer, makes neither an undo step nor
    // a signal.
    if (changed == this->*templates)
        return;
    QPointer<KXPage> self(this);
    // Serves as the command's setter and for the direct change alike, so both announce in the same
    // way.
    const auto apply = [self, templates, announce](const Templates& value) {
        if (!self)
            return;
        self.data()->*templates = value;
        announce(self.data());
    };
    if (KXModel* owner = model())
        owner->undoController()->record(new KXPropertyCommand<Templates>(owner, this->*templates, changed, apply));
    else
        apply(changed);
}

bool KXPage::mustAskToOverrideContent(const KXConfiguredTemplate& configured) const
{
    // Only a layout that brings areas of its own can displace photos; anything else needs no
    // question.
    if (!configured.hasTemplateLayerType(LAYOUT_LAYER) || configured.isSomeTemplateThemeContent() ||
        configured.areaDefinitions().isEmpty())
        return false;
    // Only filled photo areas count: three places for four photos ask, four for four do not.
    return configured.analysis().countFotoAreas() < findSomeAreas(KXAreaTypePhoto).withContent().size();
}

void KXPage::setFrameConstructionPart(int jigType, const KXConfiguredTemplate& part)
{
    // The signal follows a change of any part, but its value tells only whether the frame itself
    // is there: setting glass on a page without a frame sends false.
    setKeyedTemplate(&KXPage::myFrameConstruction, jigType, part,
                     [](KXPage* page) { emit page->frameChanged(page->templateFrame().isValid()); });
}

QStringList KXPage::frameConstructionPriceClasses() const
{
    const QString priceClass = templateFrame().priceClass();
    return priceClass.isEmpty() ? QStringList() : QStringList{priceClass};
}

void KXPage::restackEmptyFotoAreasToBack()
{
    // Background photos and maps stay the lowest.
    KXAreaAbstractList backgrounds;
    KXAreaAbstractList empty;
    KXAreaAbstractList others;
    // Each group is filled in the present z order, so areas within a group keep their order among
    // themselves.
    for (KXAreaAbstract* area : myAreas) {
        if (area->areaType() & (KXAreaTypePhotoBackground | KXAreaTypeLegacyMapBackground))
            backgrounds << area;
        else
            (area->areaType() == KXAreaTypePhoto && !area->hasContent() ? empty : others) << area;
    }
    KXAreaAbstractList restacked = backgrounds;
    restacked << empty << others;
    restackAreas(restacked);
}

void KXPage::restackAreas(const KXAreaAbstractList& order)
{
    if (order == myAreas || order.size() != myAreas.size())
        return;
    // The sets reveal duplicates and strangers that the equal size lets through: a, a for a page
    // with a, b shrinks to one element. Accepting it would lose b from the page.
    const QSet<KXAreaAbstract*> given(order.cbegin(), order.cend());
    if (given.size() != order.size() || given != QSet<KXAreaAbstract*>(myAreas.cbegin(), myAreas.cend()))
        return;
    myAreas = order;
    emit areasChanged();
}

QSizeF KXPage::totalSize() const
{
    // The bleed lies on both sides: a width of 2100 with an offset of 30 gives 2160.
    return mySize + QSizeF(2 * myBleedingOffset.x(), 2 * myBleedingOffset.y());
}

bool KXPage::isLeftPage() const
{
    const KXScene* owner = scene();
    // value() returns null for an index outside the list, so an empty double page needs no test of
    // its own.
    return !owner || owner->pages().value(0) == this;
}

bool KXPage::isRightPage() const
{
    const KXScene* owner = scene();
    return !owner || owner->pages().value(owner->pages().size() - 1) == this;
}

KXArticle KXPage::article() const
{
    const KXModel* owner = model();
    return owner ? owner->article() : KXArticle();
}

KXTemplateContext KXPage::templateContext() const
{
    const KXModel* owner = model();
    // Without a product the context holds an empty article and no variants, only the page type.
    return KXTemplateContext(article(), myPageType, owner ? owner->productVariant() : KXArticleVariants());
}

bool KXPage::hasTemplateOfType(int jigTypeMask) const
{
    for (const KXConfiguredTemplate& configured : myTemplates) {
        if (configured.isValid() && configured.isJigType(jigTypeMask))
            return true;
    }
    return false;
}

KXArticleVariants KXPage::mountingVariant() const
{
    KXArticleVariants mounting;
    const KXModel* product = model();
    // Takes over this one entry; the product's other variants are left out of the result.
    const QString value = product ? product->productVariant().value(QStringLiteral("mounting")) : QString();
    if (!value.isEmpty())
        mounting.insert(QStringLiteral("mounting"), value);
    return mounting;
}

bool KXPage::isSpotColorBackgroundAllowed() const
{
    const KXScene* doublePage = scene();
    return doublePage && doublePage->isSpotColorAllowed();
}

QList<QPair<KXConfiguredTemplate, KXAreaAbstract*>> KXPage::shownTemplatesWithAreas(int layerMask) const
{
    QList<QPair<KXConfiguredTemplate, KXAreaAbstract*>> shown;
    for (KXAreaAbstract* area : myAreas) {
        if (!area->isOnTemplateLayer(layerMask))
            continue;
        // Narrowed to the area's layer within the mask, so the area is not paired with the
        // template of another layer. A template shown through several areas appears once for each
        // of them.
        const KXConfiguredTemplate shownTemplate = currentTemplate(area->templateLayer() & layerMask);
        if (shownTemplate.isValid())
            shown.append(qMakePair(shownTemplate, area));
    }
    return shown;
}

bool KXPage::hasThemeContent(int layerMask) const
{
    for (auto it = myTemplates.cbegin(); it != myTemplates.cend(); ++it) {
        if ((it.key() & layerMask) && it.value().isValid())
            return true;
    }
    // Asked only when the page has no matching template itself; without a double page the answer
    // is then no.
    const KXScene* doublePage = scene();
    return doublePage && doublePage->hasThemeContent(layerMask);
}
