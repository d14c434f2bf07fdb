/*
 * Builds the command in one of two ways, for the spot colour of text areas or for a part of the
 * decoration of any area, and leaves the change itself to the inner command in myChange. The model
 * comes from the first area, or is null for an empty list.
 */
#include "KXUndoCommandAreaSetDecoration.h"

#include "KXAreaText.h"

// Without SPOT_COLOR_PART among the bits of decorationPart the inner command gets an empty list
// and has no area to change.
KXUndoCommandAreaSetDecoration::KXUndoCommandAreaSetDecoration(const KXAreaAbstractList& areas, int decorationPart,
                                                               bool applySpotColor, int areaTypeFilter)
    : KXUndoCommandAreaSettings(areas.isEmpty() ? nullptr : areas.first()->model()),
      myChange(new KXUndoCommandAreaValue<KXAreaText, bool>(
          (decorationPart & SPOT_COLOR_PART) ? areas.filter(areaTypeFilter) : KXAreaAbstractList(), applySpotColor,
          [](const KXAreaText* area) { return area->spotColorApplied(); },
          [](KXAreaText* area, const bool& on) { area->applySpotColor(on); }))
{
}

KXUndoCommandAreaSetDecoration::KXUndoCommandAreaSetDecoration(const KXAreaAbstractList& areas,
                                                               const KXAreaDecoration& decoration,
                                                               const KXAreaDecorationPart& part,
                                                               const KXAreaFilter& filter)
    : KXUndoCommandAreaSettings(areas.isEmpty() ? nullptr : areas.first()->model())
{
    // The filter is asked once, while building; later changes to an area do not bring it in or
    // drop it.
    KXAreaAbstractList passing;
    for (KXAreaAbstract* area : areas) {
        if (filter.accepts(area))
            passing << area;
    }
    myChange.reset(new KXUndoCommandAreaValue<KXAreaAbstract, KXAreaDecoration>(
        passing,
        [decoration, part](const KXAreaAbstract* area) {
            // The new value is worked out from each area's own decoration, so areas that differ
            // need not end up alike.
            return decoration.appliedTo(area->decoration(), part);
        },
        [](const KXAreaAbstract* area) { return area->decoration(); },
        [](KXAreaAbstract* area, const KXAreaDecoration& value) { area->applyDecorationValue(value); }));
}

KXUndoCommandAreaSetDecoration::~KXUndoCommandAreaSetDecoration() = default;

