/*
 * Estimates the memory a decoded cart picture needs and tries to allocate it for real. The cart's
 * photos are reduced to distinct paths, the one with the largest file is picked, and its preferred
 * size is turned into bytes. Two blocks of that size must fit at the same time, or the user is
 * warned.
 */
#include "KXMemoryFragmentationChecker.h"

#include <QSet>

#include "KXFotoAccess.h"
#include "KXOrder.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderableItem.h"
#include "KXRequestDiskAccess.h"

#include <cstdlib>
#include <limits>
#include <vector>

namespace {
// Every article class there is.
const qint64 ALL_ARTICLE_CLASSES = 0x1FFFFFFFFFLL;
}

void KXMemoryFragmentationChecker::checkFragmentationInCart()
{
    if (fragmentationIsCritical(neededSizeForBiggestPictureInCart(), 2))
        KXRequestDiskAccess::instance()->warnMemoryIsFragmented();
}

QVector<KXFoto> KXMemoryFragmentationChecker::distinctFotosInCart()
{
    // Many prints of one photo: its file is looked at once. The positions
    // are walked as they are, not gathered into a list of every photo first
    // (50,000 positions, a list each).
    QVector<KXFoto> distinct;
    QSet<QString> seen;
    for (const KXOrder* order : KXOrderGroup::instance()->orders()) {
        for (const KXOrderItem* position : order->orderItemList()) {
            const KXOrderableItem* item = position->orderedItem();
            if (!item || !position->hasArticleClass(KXArticleClass(ALL_ARTICLE_CLASSES)))
                continue;
            for (const KXFoto& foto : item->fotos()) {
                // The set grows only for a path it did not hold, so an unchanged size marks a
                // repeat.
                const int known = seen.size();
                seen.insert(foto.path());
                if (seen.size() != known)
                    distinct << foto;
            }
        }
    }
    return distinct;
}

quint64 KXMemoryFragmentationChecker::neededSizeForBiggestPictureInCart() const
{
    KXFoto biggest;
    qint64 biggestFileSize = 0;
    for (const KXFoto& foto : distinctFotosInCart()) {
        // File size stands in for image size, so just one photo has its dimensions looked up. A
        // missing file counts as 0 and cannot win.
        const qint64 fileSize = foto.localFileInfo().size();
        // Only a strictly larger file wins: the first of equal sizes counts.
        if (fileSize > biggestFileSize) {
            biggestFileSize = fileSize;
            biggest = foto;
        }
    }
    if (!biggest.isValid())
        return 0;
    const QSizeF size = KXFotoAccess::preferredSize(biggest, 4, false);
    if (size.width() <= 0 || size.height() <= 0)
        return 0;
    // A 6000x4000 picture needs 96000000 bytes. Both sides are widened first, as 40000x30000
    // already gives 4800000000, too much for 32 bits.
    return quint64(qRound64(size.width())) * quint64(qRound64(size.height())) * 4;
}

bool KXMemoryFragmentationChecker::fragmentationIsCritical(quint64 size, int count)
{
    // An empty cart arrives here as size 0 and gives no warning.
    if (size == 0 || count < 1)
        return false;
    // Where size_t has 32 bits, the cast below would cut 5 GiB down to 1 GiB and test the wrong
    // size.
    if (size > std::numeric_limits<size_t>::max())
        return true;
    std::vector<void*> blocks;
    bool failed = false;
    for (int i = 0; i < count; ++i) {
        void* block = std::malloc(size_t(size));
        if (!block) {
            failed = true;
            break;
        }
        // The blocks are held until the loop ends; freed at once, the same room could serve each
        // request in turn.
        blocks.push_back(block);
    }
    for (void* block : blocks)
        std::free(block);
    return failed;
}
