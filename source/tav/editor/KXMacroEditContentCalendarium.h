#pragma once

#include "KXMacroModifyArea.h"

class KXAreaCalendarium;

// Changes the colour scheme of a calendarium through the colour-scheme
// dialog, as one undo step; a cancelled dialog changes nothing.
class KXMacroEditContentCalendarium : public KXMacroModifyArea
{
public:
    explicit KXMacroEditContentCalendarium(KXAreaAbstract* area);
    ~KXMacroEditContentCalendarium() override;

protected:
    bool doCoreAction() override;

private:
    bool editCalendariumParameters(KXAreaCalendarium* area);
};
