/*
 * Gives the pages of a range a design style and arranges their photos to suit it. doCoreAction()
 * first sets the style on all the pages together, then goes page by page: a photo group replaces
 * the photo areas, a double page's layout is put on top of that, and a page with neither has its
 * photo frames moved. The places come from a bundled layout, pulled inside the style's margin by
 * within(), or from the grid that layoutFor() computes. Page i of the range, group i and layout i
 * belong together by index.
 */
#include "KXMacroApplyStyle.h"

#include "KXAreaAbstract.h"
#include "KXMacroSetPageTemplates.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXAreaFoto.h"
#include "KXFittingLayouts.h"
#include "KXFotoAccess.h"
#include "KXAreaType.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateRegistry.h"

#include <QtMath>
#include <algorithm>

namespace {
// Width over height of the cell shape that layoutFor() aims at.
const qreal PHOTO_RATIO = 1.5;
// An empty cell of the grid weighs like this much distance from the ratio.
const qreal EMPTY_CELL_PENALTY = 0.15;
// Photos the layout has no room for stay on the page, as with a dropped layout.
const int KEEP_FILLED_STRATEGY = 1;
const int CHANGE_TEMPLATE_RULE = 20;

// The frames shrunk, their shapes kept, until they lie within the box, and
// moved into it no further than needed.
QList<QRectF> within(const QList<QRectF>& frames, const QRectF& box)
{
    // A null rectangle united with a frame gives that frame, so the bounds end up as the smallest
    // box around all the frames.
    QRectF bounds;
    for (const QRectF& frame : frames)
        bounds |= frame;
    if (bounds.isEmpty() || box.isEmpty() || box.contains(bounds))
        return frames;
    // The factor never exceeds 1, so small layouts are not enlarged. Bounds 100 wide in a box 80
    // wide, with room in height, give 0.8.
    const qreal scale = qMin<qreal>(1, qMin(box.width() / bounds.width(), box.height() / bounds.height()));
    QRectF moved(QPointF(), bounds.size() * scale);
    moved.moveCenter(bounds.center());
    // The bounds stay around their old centre unless that puts them over an edge. Bounds from 0 to
    // 50 in a box from 10 to 90 move to 10 to 60. The scaling above has to come first, as the
    // limits are worked out from the shrunk size.
    moved.moveLeft(qBound(box.left(), moved.left(), box.right() - moved.width()));
    moved.moveTop(qBound(box.top(), moved.top(), box.bottom() - moved.height()));
    QList<QRectF> result;
    // One factor for offsets and sizes keeps the gaps between frames in proportion to the frames.
    for (const QRectF& frame : frames)
        result << QRectF(moved.topLeft() + (frame.topLeft() - bounds.topLeft()) * scale, frame.size() * scale);
    return result;
}

// An exact match of index and alternative is returned at once. Until one turns up, the page of
// that index that is no alternative is remembered as the fallback. When the style has no page of
// the index, the result is a default-constructed double page, which doCoreAction() tells by its
// negative index.
KXBookTemplateDoublePage chooseDoublePage(const KXDesignStyle& style, int index, int alternative)
{
    KXBookTemplateDoublePage chosen;
    for (const KXBookTemplateDoublePage& page : style.doublePages()) {
        if (page.index() != index)
            continue;
        if (page.alternativeIndex() == alternative)
            return page;
        if (!page.isAlternative())
            chosen = page;
    }
    return chosen;
}
}

// The double page is resolved here, once, so that doCoreAction() needs to test its index and
// nothing else.
KXMacroApplyStyle::KXMacroApplyStyle(const KXDesignStyle& style, KXModel* model, KXProgressDialogController* progress,
                                     const KXIntRange& range, int doublePageIndex, const KXFotosForScenePack& pack,
                                     int alternativeIndex)
    : KXMacroModel(model), myStyle(style), myRange(range), myPack(pack),
      myDoublePage(chooseDoublePage(style, doublePageIndex, alternativeIndex))
{
    // Placing photos takes no time worth showing.
    Q_UNUSED(progress)
}

// Tries the column counts from 1 to the number of photos, scores the cell shape each one gives,
// and lays out the grid with the lowest score. Margin and spacing are fractions of the shorter
// page side, so they look alike on portrait and landscape pages.
QList<QRectF> KXMacroApplyStyle::layoutFor(int count, const QSizeF& pageSize, const KXDesignStyle& style)
{
    QList<QRectF> cells;
    if (count < 1 || pageSize.isEmpty())
        return cells;
    const qreal shorter = qMin(pageSize.width(), pageSize.height());
    const qreal margin = shorter * style.margin();
    const qreal gap = shorter * style.spacing();
    const QRectF usable(margin, margin, pageSize.width() - 2 * margin, pageSize.height() - 2 * margin);
    int bestColumns = 1;
    qreal bestScore = 0;
    for (int columns = 1; columns <= count; ++columns) {
        // Rounded up, so a partly filled row counts: 5 photos in 3 columns take (5 + 2) / 3 = 2
        // rows.
        const int rows = (count + columns - 1) / columns;
        const qreal width = (usable.width() - gap * (columns - 1)) / columns;
        const qreal height = (usable.height() - gap * (rows - 1)) / rows;
        if (width <= 0 || height <= 0)
            break;
        // The logarithm makes a cell twice too wide as bad as one twice too narrow. For 4 photos
        // on a 300 x 200 page without margin and spacing, 2 columns give cells of 150 x 100 and
        // score 0; 3 columns give 100 x 100 with two empty cells and score about 0.41 + 0.30 =
        // 0.71; 1 and 4 columns score about 1.39. So 2 columns win.
        const qreal score = qAbs(qLn(width / height / PHOTO_RATIO)) + EMPTY_CELL_PENALTY * (rows * columns - count);
        // One column sets the first score to beat. On a tie the smaller number of columns stays.
        if (columns == 1 || score < bestScore) {
            bestScore = score;
            bestColumns = columns;
        }
    }
    const int rows = (count + bestColumns - 1) / bestColumns;
    const qreal width = (usable.width() - gap * (bestColumns - 1)) / bestColumns;
    const qreal height = (usable.height() - gap * (rows - 1)) / rows;
    for (int index = 0; index < count; ++index) {
        const int row = index / bestColumns;
        const int inRow = qMin(bestColumns, count - row * bestColumns);
        // Half the width of the missing cells and their gaps: with 5 photos in 3 columns the
        // second row holds 2, so it starts half a cell and half a gap further in.
        const qreal indent = (bestColumns - inRow) * (width + gap) / 2;
        const int column = index % bestColumns;
        cells << QRectF(usable.left() + indent + column * (width + gap), usable.top() + row * (height + gap), width,
                        height);
    }
    return cells;
}

bool KXMacroApplyStyle::doCoreAction()
{
    // Whoever shows something over the pages (a price, a hint) closes it first.
    emit model()->applyingStyleAboutToStart();
    const KXPageList pages = model()->pages().filterStyleRange(myRange);
    const QList<KXFotoList> groups = myPack.groups();
    // Stays empty without a double page; the loop below then puts no layout on any page.
    QList<KXDesignElementID> layouts;
    if (myDoublePage.index() >= 0)
        layouts << myDoublePage.leftLayout() << myDoublePage.rightLayout();
    // All pages take the style in one undo command, announced once.
    KXPage::setDesignStyleIDs(pages, myStyle.designElementID());
    for (int i = 0; i < pages.size(); ++i) {
        KXPage* page = pages.at(i);
        // The photos go on first, because the layout put on afterwards takes the page's photos
        // into its own areas. A page that got a group but no layout keeps the places from
        // placeFotosFitting(); arrangeInStyle() is for pages that got neither.
        if (i < groups.size())
            placeFotosFitting(page, groups.at(i), i);
        if (i < layouts.size() && putLayout(page, layouts.at(i)))
            page->setBookTemplateDoublePageIndex(myDoublePage.index());
        else if (i >= groups.size())
            arrangeInStyle(page);
    }
    // The style's elements come in the spot colour chosen with it: the
    // editor decides what the product makes of it (in this undo step).
    if (!pages.isEmpty() && mySpotColor.isValid())
        emit model()->pleaseHandleRecommendedSpotColorsChanged({mySpotColor});
    // A range that matches no page counts as failure.
    return !pages.isEmpty();
}

void KXMacroApplyStyle::placeFotosFitting(KXPage* page, const KXFotoList& fotos, int pageIndex) const
{
    // The shapes of the photos as shown decide which layout fits, together with the page size.
    const KXFittingLayouts fitting(KXFotoAccess::shownRatios(fotos), page->size());
    const KXConfiguredTemplate layout =
        fitting.choose(layoutsFor(page->templateContext(), fotos.size()), myStyle.layoutCollectionIDs(), pageIndex);
    if (!layout.isValid()) {
        placeFotos(page, layoutFor(fotos.size(), page->size(), myStyle), fotos);
        return;
    }
    // The style's margin holds for the layout's frames too.
    const qreal margin = qMin(page->size().width(), page->size().height()) * myStyle.margin();
    // On a 300 x 200 page a margin of 0.05 is 10 on each side, which leaves 10 to 290 across and
    // 10 to 190 down.
    const QRectF usable = QRectF(QPointF(), page->size()).adjusted(margin, margin, -margin, -margin);
    placeFotos(page, within(fitting.placesIn(layout), usable), fotos);
    page->setCurrentTemplate(layout, KXTemplateLayerType::Layout);
}

const QList<KXConfiguredTemplate>& KXMacroApplyStyle::layoutsFor(const KXTemplateContext& context, int count) const
{
    const auto key = std::make_pair(context, count);
    auto found = myLayouts.find(key);
    // An empty result is stored as well, so a count without layouts is not looked up again.
    // Entries of a std::map stay where they are when others are added, so the returned reference
    // holds as long as this macro does.
    if (found == myLayouts.end())
        found = myLayouts.emplace(key, KXFittingLayouts::candidates(context, count)).first;
    return found->second;
}

bool KXMacroApplyStyle::putLayout(KXPage* page, const KXDesignElementID& layout) const
{
    if (!layout.isValid())
        return false;
    const KXConfiguredTemplate configured = KXTemplateRegistry::instance()->findTemplateByDesignElementId(layout);
    // A template without a layout layer is refused like an unknown one, and the caller falls back
    // to the style's arrangement.
    if (!configured.isValid() || !configured.hasTemplateLayerType(KXTemplateLayerType::Layout))
        return false;
    return KXMacroSetPageTemplates(page, KXTemplateList{configured}, KEEP_FILLED_STRATEGY, CHANGE_TEMPLATE_RULE)
        .execute();
}

void KXMacroApplyStyle::arrangeInStyle(KXPage* page) const
{
    // The photo frames keep their photos and crops; only their places
    // change, in reading order.
    KXAreaAbstractList frames = page->findSomeAreas(KXAreaTypePhoto);
    // Frames whose tops compare as equal form a row and are read from left to right. The stable
    // sort leaves frames at the same place in the order the page gave them.
    std::stable_sort(frames.begin(), frames.end(), [](const KXAreaAbstract* a, const KXAreaAbstract* b) {
        const QRectF first = a->rect();
        const QRectF second = b->rect();
        return qFuzzyCompare(first.top(), second.top()) ? first.left() < second.left() : first.top() < second.top();
    });
    const QList<QRectF> cells = layoutFor(frames.size(), page->size(), myStyle);
    // Counts the cells, not the frames: layoutFor() returns none for a page of empty size, and the
    // frames then stay where they are.
    for (int i = 0; i < cells.size(); ++i)
        frames.at(i)->setRect(cells.at(i));
}

void KXMacroApplyStyle::placeFotos(KXPage* page, const QList<QRectF>& rects, const KXFotoList& fotos)
{
    for (KXAreaAbstract* old : page->findSomeAreas(KXAreaTypePhoto))
        page->removeArea(old);
    // Photos beyond the last rectangle get no area, and rectangles beyond the last photo stay
    // unused.
    const int count = qMin(rects.size(), fotos.size());
    KXAreaAbstractList areas;
    areas.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Set up before it goes on the page, where the page's new areas go
        // together: one undo command for them.
        auto* area = new KXAreaFoto();
        area->setRect(rects.at(i));
        area->setFoto(fotos.at(i));
        areas << area;
    }
    page->addPreparedAreas(areas);
}
