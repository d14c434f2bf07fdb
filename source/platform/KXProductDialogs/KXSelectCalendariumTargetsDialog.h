#pragma once

#include "KXAreaAbstractList.h"
#include "KXSelectTargetsBoxAbstract.h"

class KXAreaScopeChoice;
class KXScene;

// Asks to which calendariums something goes: those of the double page or
// those of the whole calendar. The OK button waits for a calendarium to
// give it to. Callers show it through the program's prompts
// (KXRequest::execDialog), so tests can answer it.
class KXSelectCalendariumTargetsDialog : public KXSelectTargetsBoxAbstract
{
    Q_OBJECT

public:
    KXSelectCalendariumTargetsDialog(QWidget* parent, KXScene* scene);

    bool hasSomeSelection() const override { return !targetAreas().isEmpty(); }
    KXAreaAbstractList targetAreas() const;
    bool wholeProduct() const;
    void setWholeProduct(bool whole);

private:
    KXAreaScopeChoice* myScope;
};
