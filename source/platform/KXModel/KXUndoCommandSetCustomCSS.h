#pragma once

#include "KXAreaAbstractList.h"
#include "KXUndoCommandAreaSettings.h"

#include <QColor>

// The design's custom colour of the given areas.
class KXUndoCommandSetCustomCSS : public KXUndoCommandAreaSettings
{
public:
    KXUndoCommandSetCustomCSS(const KXAreaAbstractList& areas, const QColor& color);
};
