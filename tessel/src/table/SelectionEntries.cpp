// Entries of the smart selection, its result classes and the media score.

#include "event/MediaItems.h"
#include "runtime/Immortal.h"
#include "selection/AnalysedValue.h"
#include "selection/MediaScore.h"
#include "selection/SmartSelection.h"
#include "selection/SmartSelectionResult.h"
#include "table/Boundary.h"
#include "table/Entries.h"

namespace tessel::entries {

using namespace boundary;

namespace {

// Runs the smart selection over a list of media items and lets C callers make and read its result
// objects. A caller makes a SmartSelection, passes it with the list to the select entry and gets
// one result handle back. The AnalysedValue and SmartSelectionResult entries build such values
// directly or read their fields. The recommended count limits are read through this one shared
// class object, whose handle comes from SmartSelection_Class_instance. The media score stands
// apart and needs only a single item.
Immortal<SmartSelectionClass> smartSelectionClass;

} // namespace

// AnalysedValue

tessel_handle AnalysedValue_new(tessel_handle value, int32_t rank, tessel_handle momentId, tessel_handle sceneId,
                                tessel_handle seriesId, tessel_bool representsSeries)
{
    return guarded([&] {
        // The item, moment id and scene id must be given, while the series id may be absent. A
        // photo that belongs to no series is therefore passed with a null series id, not a made-up
        // one.
        return handle(make<AnalysedValue>(required<MediaItem>(value, "The value"), rank,
                                          required<MomentId>(momentId, "The moment id"),
                                          required<SceneId>(sceneId, "The scene id"),
                                          optional<SeriesId>(seriesId, "The series id"), flag(representsSeries)));
    });
}

tessel_handle AnalysedValue_momentId(tessel_handle self)
{
    return get<AnalysedValue>(self, [](const AnalysedValue& value) { return handle(value.momentId()); });
}

int32_t AnalysedValue_rank(tessel_handle self)
{
    return get<AnalysedValue>(self, [](const AnalysedValue& value) { return value.rank(); });
}

tessel_bool AnalysedValue_representsSeries(tessel_handle self)
{
    return get<AnalysedValue>(self, [](const AnalysedValue& value) { return toFlag(value.representsSeries()); });
}

tessel_handle AnalysedValue_sceneId(tessel_handle self)
{
    return get<AnalysedValue>(self, [](const AnalysedValue& value) { return handle(value.sceneId()); });
}

tessel_handle AnalysedValue_seriesId(tessel_handle self)
{
    return get<AnalysedValue>(self, [](const AnalysedValue& value) { return handle(value.seriesId()); });
}

tessel_handle AnalysedValue_value(tessel_handle self)
{
    return get<AnalysedValue>(self, [](const AnalysedValue& value) { return handle(value.value()); });
}

// Components 1 to 6 follow the parameter order of AnalysedValue_new and forward to the named
// getters, so each conversion is written once.
tessel_handle AnalysedValue_component1(tessel_handle self)
{
    return AnalysedValue_value(self);
}

int32_t AnalysedValue_component2(tessel_handle self)
{
    return AnalysedValue_rank(self);
}

tessel_handle AnalysedValue_component3(tessel_handle self)
{
    return AnalysedValue_momentId(self);
}

tessel_handle AnalysedValue_component4(tessel_handle self)
{
    return AnalysedValue_sceneId(self);
}

tessel_handle AnalysedValue_component5(tessel_handle self)
{
    return AnalysedValue_seriesId(self);
}

tessel_bool AnalysedValue_component6(tessel_handle self)
{
    return AnalysedValue_representsSeries(self);
}

tessel_handle AnalysedValue_copy(tessel_handle self, tessel_handle value, int32_t rank, tessel_handle momentId,
                                 tessel_handle sceneId, tessel_handle seriesId, tessel_bool representsSeries)
{
    // Its only effect is to check self, because the new value takes nothing from the old one.
    guarded([&] { object<AnalysedValue>(self, "The object"); });
    // Reuses the constructor entry, so a copy also needs an item, a moment id and a scene id.
    return AnalysedValue_new(value, rank, momentId, sceneId, seriesId, representsSeries);
}

TESSEL_VALUE_MEMBERS(AnalysedValue)

// SmartSelection

tessel_handle SmartSelection_new(void)
{
    return guarded([] { return handle(make<SmartSelection>()); });
}

tessel_handle SmartSelection_select(tessel_handle self, tessel_handle mediaItems)
{
    return get<SmartSelection>(self, [&](const SmartSelection& selection) {
        // The caller's plain list is first turned into MediaItems, the form that select works on.
        // An empty list gets no special treatment here.
        return handle(selection.select(MediaItems::of(object<ObjectList>(mediaItems, "The media items"))));
    });
}

tessel_handle SmartSelection_Class_instance(void)
{
    return guarded([] { return handleTo(smartSelectionClass.get()); });
}

int32_t SmartSelection_Class_maxRecommendedCount(tessel_handle self)
{
    // The limit is read from the object behind self, so callers need the handle from
    // SmartSelection_Class_instance, not one from SmartSelection_new.
    return get<SmartSelectionClass>(self, [](const SmartSelectionClass& constants) {
        return constants.maxRecommendedCount();
    });
}

int32_t SmartSelection_Class_minRecommendedCount(tessel_handle self)
{
    return get<SmartSelectionClass>(self, [](const SmartSelectionClass& constants) {
        return constants.minRecommendedCount();
    });
}

// SmartSelectionResult

tessel_handle SmartSelectionResult_new(tessel_handle values, int32_t recommendedCount)
{
    return guarded([&] {
        // The list must be present. The recommended count is handed over as given and is not
        // compared with the length of the list in this entry.
        return handle(make<SmartSelectionResult>(required<ObjectList>(values, "The values"), recommendedCount));
    });
}

int32_t SmartSelectionResult_recommendedCount(tessel_handle self)
{
    return get<SmartSelectionResult>(self, [](const SmartSelectionResult& result) { return result.recommendedCount(); });
}

tessel_handle SmartSelectionResult_values(tessel_handle self)
{
    return get<SmartSelectionResult>(self, [](const SmartSelectionResult& result) { return handle(result.values()); });
}

// Component 1 is the list and component 2 the count, the same order as in
// SmartSelectionResult_new.
tessel_handle SmartSelectionResult_component1(tessel_handle self)
{
    return SmartSelectionResult_values(self);
}

int32_t SmartSelectionResult_component2(tessel_handle self)
{
    return SmartSelectionResult_recommendedCount(self);
}

tessel_handle SmartSelectionResult_copy(tessel_handle self, tessel_handle values, int32_t recommendedCount)
{
    // Checks self before the new result is made. Both the list and the count come from the
    // arguments, so to change only the count the caller passes the old list again.
    guarded([&] { object<SmartSelectionResult>(self, "The object"); });
    return SmartSelectionResult_new(values, recommendedCount);
}

TESSEL_VALUE_MEMBERS(SmartSelectionResult)

// The media score of one photo.

float mediaScore(tessel_handle mediaItem)
{
    // The class name in front selects the scoring function of MediaScore, which shares its name
    // with this entry. The score depends on one item and needs no SmartSelection object.
    return guarded([&] { return MediaScore::mediaScore(object<MediaItem>(mediaItem, "The media item")); });
}

} // namespace tessel::entries
