#pragma once

#include "KXCalendariumAppearance.h"
#include "KXUndoCommandFunModel.h"

#include <QPointer>

class KXAreaCalendarium;

// Gives a calendarium other fonts; undoing brings the old ones back.
class KXUndoCommandAreaSetCalendariumFontSettings : public KXUndoCommandFunModel
{
public:
    KXUndoCommandAreaSetCalendariumFontSettings(KXAreaCalendarium* area, const KXCalendariumFontSettings& settings);
    void redo() override;
    void undo() override;

private:
    void apply(const KXCalendariumFontSettings& settings);

    QPointer<KXAreaCalendarium> myArea;
    KXCalendariumFontSettings mySettings;
    KXCalendariumFontSettings myOldSettings;
};
