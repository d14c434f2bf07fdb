#pragma once

#include "KXAreaDecoration.h"
#include "KXAreaDecorationPart.h"
#include "KXAreaFilter.h"
#include "KXUndoCommandAreaSettings.h"

#include <memory>

// Sets parts of the decoration of those given areas that pass the filter.
// The spot-colour part 8 is kept apart from KXAreaDecoration: whether a
// text area prints in the product's spot colour.
class KXUndoCommandAreaSetDecoration : public KXUndoCommandAreaSettings
{
public:
    static const int SPOT_COLOR_PART = 8;

    KXUndoCommandAreaSetDecoration(const KXAreaAbstractList& areas, int decorationPart, bool applySpotColor,
                                   int areaTypeFilter);
    // The border, shadow, transparency or corners of the decoration go to
    // the areas; where a value is marked as differing between areas, each
    // area keeps its own.
    KXUndoCommandAreaSetDecoration(const KXAreaAbstractList& areas, const KXAreaDecoration& decoration,
                                   const KXAreaDecorationPart& part, const KXAreaFilter& filter);
    ~KXUndoCommandAreaSetDecoration() override;

    int count() const override { return myChange->count(); }
    void redo() override { myChange->redo(); }
    void undo() override { myChange->undo(); }

private:
    std::unique_ptr<KXUndoCommandAreaSettings> myChange;
};
