/*
 * Turns a list of items and a page budget into double pages. When there are no more items than
 * pages, each item gets its own page. Otherwise one distance model is built over all items, the
 * items are clustered, and a cluster needing several double pages is cut at even starting
 * positions that DoublePageCreator then refines. The pieces become double pages in cluster order.
 * Nothing is kept between calls; the model lives in distribute and must outlast the runs that
 * refer to it.
 */
#include "distribution/SmartPhotoDistributor.h"

#include "distance/WeightedDistanceModel.h"
#include "distribution/DistributionItemClusterer.h"
#include "distribution/DoublePageCreator.h"
#include "distribution/ItemRun.h"
#include "distribution/WrappingInt.h"
#include "runtime/Cast.h"
#include "runtime/Saturate.h"
#include "runtime/TypeRecords.h"

#include <algorithm>
#include <cmath>

namespace tessel {

SmartPhotoDistributor::SmartPhotoDistributor()
{
    freeze();
}

const TypeRecord& SmartPhotoDistributor::type() const
{
    return types::SmartPhotoDistributor;
}

Ref<ObjectList> SmartPhotoDistributor::distribute(const ObjectList& items, const PageConstraints& constraints) const
{
    std::vector<const DistributionItem*> distributionItems;
    distributionItems.reserve(items.elements().size());
    for (const auto& element : items.elements())
        distributionItems.push_back(&as<DistributionItem>(element.get(), "A distribution item"));
    const auto doublePages = distribute(distributionItems, constraints);
    return ObjectList::readOnly(std::vector<Ref<Object>>(doublePages.begin(), doublePages.end()));
}

std::vector<Ref<DoublePage>> SmartPhotoDistributor::onePagePerItem(const std::vector<const DistributionItem*>& items)
{
    // An empty page, one page per item, two empty pages; cut into pairs and
    // a last page without partner dropped.
    const auto empty = make<Page>();
    std::vector<Ref<Page>> pages{empty};
    for (const DistributionItem* item : items)
        pages.push_back(make<Page>(ObjectList::readOnly({Ref<Object>(const_cast<DistributionItem*>(item))})));
    pages.push_back(empty);
    pages.push_back(empty);
    std::vector<Ref<DoublePage>> doublePages;
    // The bound i + 1 drops an unpaired last page. Three items make six pages and three double
    // pages, the last one empty; two items make five pages, so the fifth is dropped and two double
    // pages remain.
    for (std::size_t i = 0; i + 1 < pages.size(); i += 2)
        doublePages.push_back(make<DoublePage>(pages[i], pages[i + 1]));
    return doublePages;
}

std::vector<int32_t> SmartPhotoDistributor::initialSplitPositions(const Cluster& cluster, int32_t doublePages,
                                                                  const PageConstraintsExtended& x)
{
    using W = WrappingInt;
    const int32_t s = cluster.size();
    const bool first = cluster.isFirst();
    const bool last = cluster.isLast();
    // The first and the last double page of the product offer one page instead of two, so each
    // takes one off the usable pages.
    const int32_t usable = W::subtract(W::multiply(2, doublePages), (first ? 1 : 0) + (last ? 1 : 0));
    const int32_t q = Saturate::toInt32(std::floor(cluster.mediaItemsPerPage(x)));
    // What is left after giving q items to each usable page; the cuts below hand it out one item
    // per page.
    int32_t r = W::subtract(s, W::multiply(q, usable));
    std::vector<int32_t> positions{0};
    int32_t c = 0;
    int32_t p = usable;
    bool done = false;
    if (first) {
        c = W::add(q, r > 0 ? 1 : 0);
        positions.push_back(c);
        if (r > 0)
            --r;
        --p;
    }
    if (last) {
        // A cluster that is both first and last with two double pages has
        // one boundary only; the first double page's end already marks it.
        if (!(first && doublePages == 2))
            positions.push_back(W::subtract(W::subtract(s, q), r > 0 ? 1 : 0));
        --p;
        // With two or fewer pages left, the remaining double page is already bounded by the cuts
        // made so far and the cluster's end, so it needs no cut of its own.
        if (p <= 2)
            done = true;
        else if (r > 0)
            --r;
    } else if (p <= 2) {
        done = true;
    }
    while (!done) {
        // A full double page takes up to two leftover items, one for each of its pages. With 15
        // items, q = 2 and four double pages in a cluster both first and last, r is 3: the outer
        // cuts are 3 and 12, and the loop adds 3 + 4 + 1 = 8.
        const int32_t t = r == 1 ? 1 : 2;
        c = W::add(W::add(c, W::multiply(2, q)), r < 1 ? 0 : t);
        positions.push_back(c);
        if (r >= 1)
            r = W::subtract(r, t);
        p = W::subtract(p, 2);
        done = p <= 2;
    }
    positions.push_back(s);
    // The cut before the last double page is pushed ahead of the middle ones, so 0, 3, 12, 8, 15
    // has to be put in order.
    std::sort(positions.begin(), positions.end());
    return positions;
}

std::vector<Ref<DoublePage>> SmartPhotoDistributor::distribute(const std::vector<const DistributionItem*>& items,
                                                               const PageConstraints& constraints) const
{
    if (items.empty())
        return {};
    const int32_t n = static_cast<int32_t>(items.size());
    if (n <= constraints.countOfPages())
        return onePagePerItem(items);

    std::vector<const MediaItem*> mediaItems;
    mediaItems.reserve(items.size());
    for (const DistributionItem* item : items)
        mediaItems.push_back(item->mediaItem().get());
    const WeightedDistanceModel model(std::move(mediaItems));

    // The capacity is raised when the budget could not hold the items otherwise: 50 items on 10
    // pages with a maximum of 4 get 5 per page.
    const int32_t capacity = std::max(
        Saturate::toInt32(std::ceil(static_cast<double>(n) / static_cast<double>(constraints.countOfPages()))),
        constraints.maxMediaItemsPerPage());
    const PageConstraintsExtended x(make<PageConstraints>(constraints.countOfPages(), capacity), n);

    const DistributionItemClusterer clusterer(model);
    const DoublePageCreator creator(model);
    std::vector<Ref<DoublePage>> result;
    for (const Cluster& cluster : clusterer.cluster(items, x)) {
        const ItemRun run(cluster.items(), cluster.size(), model);
        const int32_t doublePages = cluster.doublePagesNeeded(x);
        // A single double page has no inner cut, and initialSplitPositions expects at least two.
        if (doublePages == 1) {
            result.push_back(creator.toDoublePage(run, x, cluster.isFirst(), cluster.isLast()));
            continue;
        }
        const auto positions = creator.refineSplits(cluster, run, initialSplitPositions(cluster, doublePages, x), x);
        for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
            const int32_t start = std::clamp(positions[i], 0, run.size());
            // Using start as the lower bound keeps the piece from having a negative length, even
            // if the positions were out of order.
            const int32_t end = std::clamp(positions[i + 1], start, run.size());
            const ItemRun piece(run, start, end);
            result.push_back(creator.toDoublePage(piece, x, i == 0 && cluster.isFirst(),
                                                  i + 2 == positions.size() && cluster.isLast()));
        }
    }
    return result;
}

} // namespace tessel
