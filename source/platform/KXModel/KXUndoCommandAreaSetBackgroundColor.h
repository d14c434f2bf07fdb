#pragma once

#include "KXAreaText.h"
#include "KXUndoCommandAreaSettings.h"

// The box colour behind the text of the text areas of a list.
class KXUndoCommandAreaSetBackgroundColor : public KXUndoCommandAreaValue<KXAreaText, QColor>
{
public:
    KXUndoCommandAreaSetBackgroundColor(const KXAreaAbstractList& areas, const QColor& color)
        : KXUndoCommandAreaValue<KXAreaText, QColor>(
              areas, color, [](const KXAreaText* area) { return area->backgroundColor(); },
              [](KXAreaText* area, const QColor& value) { area->applyBackgroundColor(value); })
    {
    }
};
