/*
 * Copies into a slipcase what it needs from its book, the page count on linking and the cover
 * picture on request.
 */
#include "KXModelSlipcase.h"

#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXPage.h"

void KXModelSlipcase::setBundledProjectIdentifier(const KXProjectIdentifier& id, const KXModel* partner)
{
    KXModel::setBundledProjectIdentifier(id, partner);
    // A null partner, the slipcase itself or another slipcase leaves the count as it was.
    if (partner && partner != this && !qobject_cast<const KXModelSlipcase*>(partner))
        myPageCountOfBundledBook = partner->pageCount();
}

void KXModelSlipcase::copyMVDCover(const KXModel* book)
{
    // Cleared first, so no earlier book's picture survives an early return.
    myBookCoverImage.clear();
    const KXPage* cover = book ? book->pageAtIndex(0) : nullptr;
    if (!cover)
        return;
    for (const KXAreaAbstract* area : cover->areas()) {
        if (area->isOfType(KXAreaTypePhoto) && area->hasContent() && area->foto().isValid()) {
            myBookCoverImage = area->foto().path();
            return;
        }
    }
    // Reached only when no photo area had a valid photo.
    if (cover->backgroundArea() && cover->backgroundArea()->foto().isValid())
        myBookCoverImage = cover->backgroundArea()->foto().path();
}
