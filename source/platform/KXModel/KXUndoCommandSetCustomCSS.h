#pragma once

#include "KXAreaAbstract.h"
#include "KXUndoCommandAreaSettings.h"

#include <QColor>

// The design's custom colour of the given areas.
class KXUndoCommandSetCustomCSS : public KXUndoCommandAreaValue<KXAreaAbstract, QColor>
{
public:
    KXUndoCommandSetCustomCSS(const KXAreaAbstractList& areas, const QColor& color);
};
