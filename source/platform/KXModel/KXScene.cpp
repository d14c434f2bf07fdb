/*
 * Answers questions about a double page by walking its list of pages, and draws it or one of its
 * pages through KXSceneRenderer. The order of that list carries the geometry: the first page is
 * the left one, and offsets and sizes are sums of page widths. Product-wide facts such as the
 * article and the spot colour come from the parent model, which may be absent. Flags set from
 * outside are combined with what the pages hold, for instance for styles and theme content. PDF
 * output takes one of two paths, vectors for the production layers and an image for the rest.
 */
#include "KXScene.h"

#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXDesignStyleRegistry.h"
#include "KXGraphicsAdorner.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXSceneRenderer.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

KXPage* KXScene::addPage(int pageType)
{
    // The order of the calls decides the layout: the first page added becomes leftPage(), the
    // second rightPage().
    auto* page = new KXPage(pageType, this);
    myPages.append(page);
    return page;
}

KXModel* KXScene::model() const
{
    // Null when the parent is missing or is no model, so callers have to test the result.
    return qobject_cast<KXModel*>(parent());
}

KXArticle KXScene::article() const
{
    KXModel* owner = model();
    return owner ? owner->article() : KXArticle::null();
}

void KXScene::setContentAllowed(bool masks, bool cliparts, bool backgrounds)
{
    myMasksAllowed = masks;
    myClipartsAllowed = cliparts;
    myBackgroundsAllowed = backgrounds;
}

int KXScene::index() const
{
    KXModel* owner = model();
    return owner ? owner->scenes().indexOf(const_cast<KXScene*>(this)) : -1;
}

QSize KXScene::usableSize() const
{
    qreal width = 0;
    qreal height = 0;
    for (const KXPage* page : myPages) {
        // Widths add up while the tallest page sets the height; the sum is rounded only at the
        // end. Two pages of 2100.3 give 4200.6 and so 4201.
        width += page->size().width();
        height = qMax(height, page->size().height());
    }
    return QSizeF(width, height).toSize();
}

KXAreaAbstractList KXScene::areas() const
{
    KXAreaAbstractList result;
    for (const KXPage* page : myPages)
        result += page->areas();
    return result;
}

bool KXScene::hasThemeContent(int templateLayerMask) const
{
    // One shared bit is enough. The mark set on the double page is tested first and spares
    // collecting the areas.
    if (myThemeContentLayers & templateLayerMask)
        return true;
    for (const KXAreaAbstract* area : areas()) {
        if (area->isOnTemplateLayer(templateLayerMask))
            return true;
    }
    return false;
}

KXAreaAbstractList KXScene::qrCodeAreas(const KXFoto& foto) const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : areas().filter(KXAreaTypeQRCode)) {
        if (area->foto() == foto)
            result << area;
    }
    return result;
}

QRect KXScene::safeOutRect() const
{
    // An unset rectangle is invalid, and then the whole usable size counts as safe. QRect edges
    // are inclusive: a width of 4200 gives a right edge of 4199.
    if (mySafeOutRect.isValid())
        return mySafeOutRect;
    return QRect(QPoint(0, 0), usableSize());
}

namespace {
// The areas of one production layer, drawn as vectors onto an otherwise
// empty page: nothing else of the page may print on that layer.
bool renderPageLayerAsPDF(const QString& fileName, const KXPage* page, int renderingRule)
{
    const int dotsPerInch = 1200;
    QPdfWriter writer(fileName);
    writer.setResolution(dotsPerInch);
    writer.setPageSize(QPageSize(page->size() / 10, QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // Page units are tenths of a millimetre.
    const qreal dotsPerUnit = dotsPerInch / 254.0;
    painter.scale(dotsPerUnit, dotsPerUnit);
    const int texts = KXAreaTypeText | KXAreaTypeText2;
    for (const KXAreaAbstract* area : page->areas()) {
        const bool onLayer = renderingRule == KXScene::PAGE_TEXTS_RULE ? (area->areaType() & texts) != 0
                                                                        : area->spotColorApplied();
        if (!onLayer)
            continue;
        const QRectF rect = area->rect();
        painter.save();
        // The origin moves to the area's centre before the rotation, so the area turns about its
        // own middle; its rectangle is then given relative to that point. Saving and restoring
        // keeps one area's turn from reaching the next.
        painter.translate(rect.center());
        painter.rotate(area->angle());
        KXSceneRenderer::paintArea(painter, area, QRectF(-rect.width() / 2, -rect.height() / 2, rect.width(),
                                                         rect.height()));
        painter.restore();
    }
    if (renderingRule == KXScene::PAGE_TEXTS_RULE)
        KXSceneRenderer::paintPageNumber(painter, page, QPointF());
    return painter.end();
}
}

bool KXScene::haveSameBackground(int templateLayerType) const
{
    if (myPages.size() < 2)
        return false;
    const KXDesignElementID first = myPages.first()->currentTemplate(templateLayerType).designElementID();
    // Pages that all lack a template would compare equal, so an invalid first id has to end the
    // test.
    if (!first.isValid())
        return false;
    for (const KXPage* page : myPages) {
        if (page->currentTemplate(templateLayerType).designElementID() != first)
            return false;
    }
    return true;
}

bool KXScene::renderPageAsPDF(const QString& fileName, const KXPage* page, int renderingRule) const
{
    // A page of another double page is refused, as is one without a size, which would give an
    // empty image.
    if (!page || !myPages.contains(const_cast<KXPage*>(page)) || page->size().isEmpty())
        return false;
    if (renderingRule == PAGE_TEXTS_RULE || renderingRule == SPOT_COLOR_RULE)
        return renderPageLayerAsPDF(fileName, page, renderingRule);
    const QSizeF millimetres = page->size() / 10;
    const int dotsPerInch = 150;
    QPdfWriter writer(fileName);
    writer.setResolution(dotsPerInch);
    writer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF());
    // The image gets as many pixels as the PDF has dots, so it is drawn at its own size. A page of
    // 2100 by 2970 units is 210 by 297 millimetres and becomes 1240 by 1754 pixels.
    const QSize pixels = (millimetres / 25.4 * dotsPerInch).toSize();
    const QImage image = KXSceneRenderer::renderPageIntoImage(page, pixels);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.drawImage(QRect(QPoint(0, 0), pixels), image);
    return painter.end();
}

int KXScene::scenePageAlignment(const KXPage* page) const
{
    const int index = myPages.indexOf(const_cast<KXPage*>(page));
    // 0 means the page does not belong to this double page.
    if (index < 0)
        return 0;
    if (myHorizontal)
        return index == 0 ? 1 : 3;
    return index == 0 ? 4 : 6;
}

QPointF KXScene::offsetBetween(const KXPage* from, const KXPage* to) const
{
    // The canvas lays the pages side by side.
    auto offsetOf = [this](const KXPage* page) {
        // Adds the widths of the pages before the given one. With two pages of 2100, left to right
        // gives 2100 and right to left -2100. A page not in the list gets the full width, as the
        // loop runs to its end.
        qreal x = 0;
        for (const KXPage* each : myPages) {
            if (each == page)
                break;
            x += each->size().width();
        }
        return x;
    };
    return QPointF(offsetOf(to) - offsetOf(from), 0);
}

KXGraphicsAdorner* KXScene::graphicsAdorner()
{
    if (!myAdorner)
        myAdorner = new KXGraphicsAdorner(this);
    return myAdorner;
}

bool KXScene::hasLockedPages() const
{
    for (const KXPage* page : myPages) {
        if (page->isLocked())
            return true;
    }
    return false;
}

KXPage* KXScene::firstPageThatCanCreateArea(int areaTypeMask) const
{
    // Only an empty mask is refused here; the kinds the double page takes are tested in
    // canCreateArea(). Without a usable, unlocked page the result is null too.
    if (areaTypeMask == 0)
        return nullptr;
    return usableAndUnlockedPages().value(0);
}

QList<KXPage*> KXScene::usableAndUnlockedPages() const
{
    QList<KXPage*> result;
    for (KXPage* page : myPages) {
        if (page->isUsable() && !page->isLocked())
            result << page;
    }
    return result;
}

KXPage* KXScene::firstUsableAndUnlockedPage() const
{
    return usableAndUnlockedPages().value(0);
}

bool KXScene::hasArea(int typeMask, int contentStatus) const
{
    return !areas().filter(typeMask, contentStatus, true).isEmpty();
}

QImage KXScene::renderIntoImage(const QSize& size, int renderingRule) const
{
    // The rule's flags are taken as given; the renderer draws every kind.
    myLastRenderingRule = renderingRule;
    return KXSceneRenderer::renderIntoImage(this, size);
}

QImage KXScene::renderPageIntoImage(const QSize& size, const KXPage* page, int renderingRule) const
{
    // Noted before the page is checked, so a refused request also changes lastRenderingRule().
    myLastRenderingRule = renderingRule;
    if (!page || !myPages.contains(const_cast<KXPage*>(page)))
        return QImage();
    return KXSceneRenderer::renderPageIntoImage(page, size);
}

void KXScene::render(QPainter* painter, const QRectF& target) const
{
    if (painter)
        KXSceneRenderer::renderInto(*painter, this, target);
}

QRectF KXScene::usablePageRect(const KXPage* page) const
{
    if (!page)
        return {};
    // In the page's own coordinates, starting at its top-left corner; the page's offset on the
    // double page is not added.
    return QRectF(QPointF(), page->size()).marginsRemoved(page->safetyMargins());
}

bool KXScene::hasUsableAndUnlockedLeftPage() const
{
    const KXPage* page = leftPage();
    return page && page->isUsable() && !page->isLocked();
}

bool KXScene::hasUsableAndUnlockedRightPage() const
{
    const KXPage* page = rightPage();
    return page && page->isUsable() && !page->isLocked();
}

bool KXScene::containsPage(const KXPage* page) const
{
    return page && myPages.contains(const_cast<KXPage*>(page));
}

bool KXScene::canCreateArea(int areaTypeMask) const
{
    // One allowed kind in the mask is enough, but at least one page must also be usable and
    // unlocked.
    return (myCreatableAreaTypes & areaTypeMask) != 0 && !usableAndUnlockedPages().isEmpty();
}

bool KXScene::hasSpotColor() const
{
    return mySpotColorAllowed && model() && model()->spotColor().isValid();
}

KXDesignElementID KXScene::styleId() const
{
    // The first page with a style speaks for the whole double page, even if a later page carries
    // another one.
    for (const KXPage* page : myPages) {
        if (page->hasDesignStyle())
            return page->designStyleID();
    }
    return KXDesignElementID();
}

bool KXScene::hasStyle() const
{
    if (myStyle)
        return true;
    const KXDesignElementID id = styleId();
    // hasStyle() and hasBookTemplate() split the same id by isBookTemplate(). Unless a setter has
    // marked the double page, a valid id therefore makes exactly one of them true.
    return id.isValid() && !KXDesignStyleRegistry::instance()->findStyleByDesignElementId(id).isBookTemplate();
}

bool KXScene::hasBookTemplate() const
{
    if (myBookTemplate)
        return true;
    const KXDesignElementID id = styleId();
    return id.isValid() && KXDesignStyleRegistry::instance()->findStyleByDesignElementId(id).isBookTemplate();
}

bool KXScene::containsBasicStyle() const
{
    const KXDesignElementID id = styleId();
    if (!id.isValid())
        return false;
    const KXDesignStyle style = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(id);
    // The validity test matters: an id that leads to no valid style must not pass as basic merely
    // because its list of required elements is empty.
    return style.isValid() && style.requiredDesignElementIDs().isEmpty();
}

bool KXScene::isCover() const
{
    for (const KXPage* page : myPages)
        if (page->pageType() == 1)
            return true;
    return false;
}

QSizeF KXScene::totalSizeWithBleedBorders() const
{
    // The left page's bleed is used for the whole double page, and without pages it is zero. It
    // counts on both sides: 4200 by 2970 with a bleed of 30 becomes 4260 by 3030.
    const QPointF bleed = leftPage() ? leftPage()->bleedingOffset() : QPointF();
    return QSizeF(usableSize()) + QSizeF(2 * bleed.x(), 2 * bleed.y());
}
