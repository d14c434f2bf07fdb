/*
 * Answers questions about a list of area pointers and derives filtered or reordered lists from it,
 * leaving the original unchanged. The filters keep the list's order and pass over null entries, so
 * with keep false they still return real areas only. The pointers are shared and nothing here
 * deletes an area. Some methods build on others: fontSizeRange() takes its texts from the class
 * filter, autoLayoutTargetableFotos() chains the type filter and fotos(), and
 * emptyAreasExceptMaskFrames() narrows withoutContent().
 */
#include "KXAreaAbstractList.h"

#include "KXAreaMaskable.h"

#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include "KXAreaClipart.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaText.h"

#include "KXFotoAccess.h"

#include "KXAreaAbstract.h"
#include "KXFoto.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTransform>
#include <algorithm>

KXAreaAbstractList KXAreaAbstractList::filter(int typeMask, bool keep) const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        if (area && area->isOfType(typeMask) == keep)
            result << area;
    }
    return result;
}

KXAreaAbstractList KXAreaAbstractList::filterPins(bool keep) const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        const bool pin = area && area->isOfType(KXAreaTypeClipart) && area->association().isValid();
        if (area && pin == keep)
            result << area;
    }
    return result;
}

namespace {
bool hasStatus(const KXAreaAbstract* area, int contentStatus)
{
    // An area counts as 2 with content and 1 without, tested as a bit: status 3 accepts both, 0
    // accepts neither.
    return (contentStatus & (area->hasContent() ? 2 : 1)) != 0;
}
}

KXAreaAbstractList KXAreaAbstractList::filter(int typeMask, int contentStatus, bool keep) const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        // keep negates type and status together, not each alone. With the photo type, status 1 and
        // keep false, a filled photo area and an empty text area are returned, an empty photo area
        // is not.
        if (area && (area->isOfType(typeMask) && hasStatus(area, contentStatus)) == keep)
            result << area;
    }
    return result;
}

int KXAreaAbstractList::countAreas(int contentStatus) const
{
    int count = 0;
    for (const KXAreaAbstract* area : *this) {
        if (area && hasStatus(area, contentStatus))
            ++count;
    }
    return count;
}

KXAreaAbstractList KXAreaAbstractList::withoutContent() const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        if (area && !area->hasContent())
            result << area;
    }
    return result;
}

KXAreaAbstractList KXAreaAbstractList::withContent() const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        if (area && area->hasContent())
            result << area;
    }
    return result;
}

KXAreaAbstractList KXAreaAbstractList::filter(const KXFoto& foto) const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        // The type is tested because a clipart can carry a photo as well; such a pin isn't
        // returned for its photo.
        if (area && area->isOfType(KXAreaTypePhoto | KXAreaTypePhotoBackground) && area->foto() == foto)
            result << area;
    }
    return result;
}

KXFotoList KXAreaAbstractList::fotos() const
{
    KXFotoList result;
    for (const KXAreaAbstract* area : *this) {
        if (area && area->foto().isValid())
            result << area->foto();
    }
    return result;
}

QSet<int> KXAreaAbstractList::containedAreaTypes() const
{
    QSet<int> types;
    for (KXAreaAbstract* area : *this) {
        if (area)
            types.insert(area->areaType());
    }
    return types;
}

bool KXAreaAbstractList::allAreasHaveSameType() const
{
    for (KXAreaAbstract* area : *this) {
        if (area && first() && area->areaType() != first()->areaType())
            return false;
    }
    return true;
}

KXAreaAbstract* KXAreaAbstractList::firstSVGWithCustomColor() const
{
    for (KXAreaAbstract* area : *this) {
        const auto* clipart = qobject_cast<const KXAreaClipart*>(area);
        if (clipart &&
            clipart->abstractDecorationDesignElementID().toString().endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
            return area;
    }
    return nullptr;
}

QRectF KXAreaAbstractList::boundingRect(bool rotated) const
{
    QRectF result;
    for (const KXAreaAbstract* area : *this) {
        if (!area)
            continue;
        QRectF rect = area->rectInModel();
        if (rotated && area->angle() != 0) {
            // The turn goes around the rectangle's centre. QTransform applies the last call first
            // to a point, so the centre moves to the origin, turns and moves back. mapRect() gives
            // the upright box around the result: 100 by 50 at (0, 0) turned by 90 degrees becomes
            // 50 by 100 at (25, -25).
            QTransform turn;
            turn.translate(rect.center().x(), rect.center().y());
            turn.rotate(area->angle());
            turn.translate(-rect.center().x(), -rect.center().y());
            rect = turn.mapRect(rect);
        }
        result = result.isNull() ? rect : result.united(rect);
    }
    return result;
}

int KXAreaAbstractList::combinedAbilities() const
{
    // Without this test an empty list would return the starting value, which has all bits set.
    if (isEmpty())
        return 0;
    int abilities = ~0;
    // Each area clears the bits it lacks, so 6 and 3 leave 2; a null entry clears them all.
    for (const KXAreaAbstract* area : *this)
        abilities &= area ? area->abilities() : 0;
    return abilities;
}

namespace {
KXAreaAbstractList sortedBy(const KXAreaAbstractList& areas, qreal (*key)(const KXAreaAbstract*))
{
    KXAreaAbstractList result = areas;
    // Nulls are removed first because the key functions dereference the area; the sorted list can
    // thus be shorter than this one.
    result.removeAll(nullptr);
    std::stable_sort(result.begin(), result.end(),
                     [key](const KXAreaAbstract* a, const KXAreaAbstract* b) { return key(a) < key(b); });
    return result;
}
}

KXAreaAbstractList KXAreaAbstractList::sortedByCenterX() const
{
    return sortedBy(*this, [](const KXAreaAbstract* area) { return area->rectInModel().center().x(); });
}

KXAreaAbstractList KXAreaAbstractList::sortedByCenterY() const
{
    return sortedBy(*this, [](const KXAreaAbstract* area) { return area->rectInModel().center().y(); });
}

KXAreaAbstractList KXAreaAbstractList::sortedByHumanExpectation() const
{
    const auto pageIndex = [](const KXAreaAbstract* area) {
        KXPage* page = area->page();
        KXScene* scene = page ? page->scene() : nullptr;
        // An area without a page or scene gets -1 and sorts before those on pages.
        return scene ? scene->pages().indexOf(page) : -1;
    };
    KXAreaAbstractList result = *this;
    std::stable_sort(result.begin(), result.end(), [&pageIndex](const KXAreaAbstract* a, const KXAreaAbstract* b) {
        const int pageA = pageIndex(a);
        const int pageB = pageIndex(b);
        if (pageA != pageB)
            return pageA < pageB;
        // qFuzzyCompare() measures against the smaller value, so near 0 it would hardly ever find
        // two tops equal. Adding 1 to both lets 0 and 0.00000000000001 count as the same height,
        // and the left edge decides.
        if (!qFuzzyCompare(a->rect().top() + 1.0, b->rect().top() + 1.0))
            return a->rect().top() < b->rect().top();
        return a->rect().left() < b->rect().left();
    });
    return result;
}

bool KXAreaAbstractList::listIsOneTextAreaWithSelectedText() const
{
    // The size is tested first because first() needs a list that isn't empty.
    const auto* text = size() == 1 ? qobject_cast<const KXAreaText*>(first()) : nullptr;
    return text && !text->selectedText().isEmpty();
}

KXIntRange KXAreaAbstractList::fontSizeRange() const
{
    int smallest = 0;
    int largest = 0;
    for (const KXAreaText* text : filter<KXAreaText>()) {
        const QTextDocument* document = text->textDocument();
        const int standard = document->defaultFont().pointSize();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // An empty paragraph still writes in its own size.
            QList<int> sizes{qRound(block.charFormat().fontPointSize())};
            for (auto it = block.begin(); !it.atEnd(); ++it)
                sizes << qRound(it.fragment().charFormat().fontPointSize());
            if (!block.text().isEmpty())
                sizes.removeFirst();
            for (int size : sizes) {
                // A format without a size of its own reports 0 and takes the document's default
                // font size. With a default of 12, fragments of 0 and 18 give the range 12 to 18.
                if (size <= 0)
                    size = standard;
                smallest = smallest == 0 ? size : qMin(smallest, size);
                largest = qMax(largest, size);
            }
        }
    }
    return KXIntRange(smallest, largest);
}

bool KXAreaAbstractList::canZoomIn() const
{
    for (const KXAreaAbstract* area : *this) {
        if (area && area->holdsFoto())
            return true;
    }
    return false;
}

bool KXAreaAbstractList::canZoomOut() const
{
    for (const KXAreaAbstract* area : *this) {
        // The cast relies on holdsFoto() being true only for areas derived from
        // KXAreaFotoAbstract, so it must stay behind that test.
        if (area && area->holdsFoto() && static_cast<const KXAreaFotoAbstract*>(area)->contentZoom() > 0)
            return true;
    }
    return false;
}

KXQualityScale KXAreaAbstractList::quality() const
{
    KXQualityScale worst = KXQualityScale::Unknown;
    for (const KXAreaAbstract* area : *this) {
        // Areas with an empty rectangle are left out, which also keeps the divisions below from
        // dividing by 0.
        if (!area || !area->holdsFoto() || area->rect().isEmpty())
            continue;
        const QSizeF photo = KXFotoAccess::preferredSize(area->foto(), 0, true);
        // The tighter direction counts: a photo of 1000 by 800 in an area of 2000 by 1000 gives
        // 0.5 and 0.8, so the result is 0.5 and Fair.
        const qreal ratio = qMin(photo.width() / area->rect().width(), photo.height() / area->rect().height());
        const KXQualityScale own = ratio >= 1 ? KXQualityScale::Good
                                   : ratio >= 0.5 ? KXQualityScale::Fair
                                                  : KXQualityScale::Bad;
        // This needs the enum's values to rise from Bad to Good; Unknown is tested by name and
        // means that no area was rated yet.
        if (worst == KXQualityScale::Unknown || int(own) < int(worst))
            worst = own;
    }
    return worst;
}

bool KXAreaAbstractList::containsVisibleSpotColor() const
{
    for (const KXAreaAbstract* area : *this)
        if (area->spotColorApplied() && area->model() && area->model()->spotColor().isValid())
            return true;
    return false;
}

QList<KXAreaDecoration> KXAreaAbstractList::decorations() const
{
    QList<KXAreaDecoration> result;
    for (const KXAreaAbstract* area : *this)
        result << area->decoration();
    return result;
}

KXFotoList KXAreaAbstractList::autoLayoutTargetableFotos() const
{
    // Filtering by type first leaves out the photos that pins carry.
    return filter(KXAreaTypePhoto | KXAreaTypePhotoBackground).fotos();
}

KXAreaAbstractList KXAreaAbstractList::emptyAreasExceptMaskFrames() const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : withoutContent()) {
        const auto* maskable = qobject_cast<const KXAreaMaskable*>(area);
        if (!maskable || !maskable->hasMaskFrame())
            result << area;
    }
    return result;
}

int KXAreaAbstractList::highestZPosition() const
{
    int highest = 0;
    for (const KXAreaAbstract* area : *this)
        highest = qMax(highest, area->zPosition());
    return highest;
}
