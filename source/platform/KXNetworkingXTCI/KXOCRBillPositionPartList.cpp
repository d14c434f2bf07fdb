/*
 * Merges and searches the add-on parts of a position, using the article id as the key.
 */
#include "KXOCRBillPositionPartList.h"

#include <algorithm>

KXOCRBillPositionPartList KXOCRBillPositionPartList::unified() const
{
    KXOCRBillPositionPartList result;
    for (const KXOCRBillPositionPart& part : *this) {
        // Searches the parts kept so far, so quantities 2 and 3 of one article end as a single
        // part with 5, and this list stays unchanged.
        auto same = std::find_if(result.begin(), result.end(), [&part](const KXOCRBillPositionPart& kept) {
            return kept.articleId() == part.articleId();
        });
        if (same == result.end())
            result << part;
        else
            same->setQuantity(same->quantity() + part.quantity());
    }
    return result;
}

KXOCRBillPositionPart KXOCRBillPositionPartList::byArticleId(int articleId) const
{
    for (const KXOCRBillPositionPart& part : *this) {
        if (part.articleId() == articleId)
            return part;
    }
    return KXOCRBillPositionPart();
}
