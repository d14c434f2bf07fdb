#include "KXUndoCommandAreaSetDecoration.h"

#include "KXAreaText.h"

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
    KXAreaAbstractList passing;
    for (KXAreaAbstract* area : areas) {
        if (filter.accepts(area))
            passing << area;
    }
    myChange.reset(new KXUndoCommandAreaValue<KXAreaAbstract, KXAreaDecoration>(
        passing,
        [decoration, part](const KXAreaAbstract* area) {
            return decorationWithParts(area->decoration(), decoration, part);
        },
        [](const KXAreaAbstract* area) { return area->decoration(); },
        [](KXAreaAbstract* area, const KXAreaDecoration& value) { area->applyDecorationValue(value); }));
}

KXUndoCommandAreaSetDecoration::~KXUndoCommandAreaSetDecoration() = default;

KXAreaDecoration KXUndoCommandAreaSetDecoration::decorationWithParts(const KXAreaDecoration& own,
                                                                     const KXAreaDecoration& given,
                                                                     const KXAreaDecorationPart& part)
{
    const KXAreaDecoration applied = given.appliedTo(own);
    KXAreaDecoration result = own;
    if (part.intersects(KXAreaDecorationPart::Border))
        result.setBorderConfig(applied.borderConfig());
    if (part.intersects(KXAreaDecorationPart::Shadow))
        result.setShadowConfig(applied.shadowConfig());
    if (part.intersects(KXAreaDecorationPart::Transparency))
        result.setAlpha(applied.alpha());
    if (part.intersects(KXAreaDecorationPart::Corners))
        result.setCornersConfiguration(applied.cornersConfiguration());
    return result;
}
