/*
 * Hands analysed photos to the tessel library and turns its answers into plain Qt values. Both
 * public functions build the same kind of item list, run one library object over it and read the
 * result back within a KXTesselScope made for that call. The smart selection yields a choice with
 * rank and group ids for each returned value, while the cover ranking is mapped back to positions
 * in the caller's vector. Nothing is kept between calls.
 */
#include "KXBookSelection.h"

#include "KXTesselMediaItem.h"
#include "KXTesselScope.h"

#include <QHash>

namespace {

// The items of the photos in the same order, and each item's position.
tessel_handle itemList(KXTesselScope& scope, const QVector<KXPhotoAnalysis>& photos, QHash<QString, int>* positions)
{
    const tessel_handle list = scope.newList();
    for (int i = 0; i < photos.size(); ++i) {
        const tessel_handle item = KXTesselMediaItem::build(scope, photos.at(i));
        scope.append(list, item);
        // Only coverOrder() needs the positions; select() reads its values by index and passes
        // null. If two photos share an id, the later position replaces the earlier one.
        if (positions)
            positions->insert(photos.at(i).id, i);
    }
    return list;
}

}

KXBookSelection::Result KXBookSelection::select(const QVector<KXPhotoAnalysis>& photos)
{
    Result result;
    if (photos.isEmpty())
        return result;
    KXTesselScope scope;
    const libtessel_table& t = scope.t();
    const tessel_handle items = itemList(scope, photos, nullptr);
    const tessel_handle selection = scope.hold(t.SmartSelection_new());
    const tessel_handle selected = scope.hold(t.SmartSelection_select(selection, items));
    result.recommendedCount = t.SmartSelectionResult_recommendedCount(selected);
    result.leastRecommendedCount = t.SmartSelection_Class_minRecommendedCount(scope.hold(t.SmartSelection_Class_instance()));
    const tessel_handle values = scope.hold(t.SmartSelectionResult_values(selected));
    // The values follow the order of the items given.
    const int count = scope.size(values);
    result.choices.reserve(count);
    for (int i = 0; i < count; ++i) {
        const tessel_handle value = scope.at(values, i);
        Choice choice;
        choice.rank = t.AnalysedValue_rank(value);
        choice.momentId = scope.text(t.MomentId_value(scope.hold(t.AnalysedValue_momentId(value))));
        choice.sceneId = scope.text(t.SceneId_value(scope.hold(t.AnalysedValue_sceneId(value))));
        const tessel_handle series = scope.hold(t.AnalysedValue_seriesId(value));
        // A photo of no series comes back with a null object, and its seriesId stays empty.
        if (series.object)
            choice.seriesId = scope.text(t.SeriesId_value(series));
        // Only the lowest bit is taken as the truth value; the other bits are masked off.
        choice.representsSeries = t.AnalysedValue_representsSeries(value) & 1;
        result.choices << choice;
    }
    return result;
}

QVector<int> KXBookSelection::coverOrder(const QVector<KXPhotoAnalysis>& photos)
{
    QVector<int> order;
    if (photos.isEmpty())
        return order;
    KXTesselScope scope;
    const libtessel_table& t = scope.t();
    QHash<QString, int> positions;
    const tessel_handle items = itemList(scope, photos, &positions);
    const tessel_handle ranking = scope.hold(t.CoverRanking_new());
    const tessel_handle ranked = scope.hold(t.CoverRanking_rank(ranking, items));
    const int count = scope.size(ranked);
    for (int i = 0; i < count; ++i) {
        const tessel_handle value = scope.at(ranked, i);
        const tessel_handle item = scope.hold(t.RankedCoverValue_value(value));
        const QString id = scope.text(t.MediaId_value(scope.hold(t.MediaItem_id(item))));
        // An unknown id gives -1 and is skipped, and a position is taken once. Ids a, b, c ranked
        // as c, a, c give 2, 0, so the order can be shorter than the input.
        const int position = positions.value(id, -1);
        if (position >= 0 && !order.contains(position))
            order << position;
    }
    return order;
}
