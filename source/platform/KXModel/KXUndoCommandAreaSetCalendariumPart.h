#pragma once

#include "KXAreaCalendarium.h"
#include "KXUndoCommandFunModel.h"

#include <QPointer>

// Gives a calendarium another value of one part of its appearance (its
// colour scheme, fonts or column headers); undoing brings the old one back.
// The part is set on the appearance the area has when the command runs, so
// commands on other parts of the same area do not undo each other.
template <class T>
class KXUndoCommandAreaSetCalendariumPart : public KXUndoCommandFunModel
{
public:
    using Getter = T (KXCalendariumAppearance::*)() const;
    using Setter = void (KXCalendariumAppearance::*)(const T&);

    KXUndoCommandAreaSetCalendariumPart(KXAreaCalendarium* area, const T& value, Getter get, Setter set)
        : KXUndoCommandFunModel(area ? area->model() : nullptr), myArea(area), myNew(value), mySet(set)
    {
        if (area)
            myOld = (area->appearance().*get)();
    }
    void redo() override { apply(myNew); }
    void undo() override { apply(myOld); }

private:
    void apply(const T& value)
    {
        if (!myArea)
            return;
        KXCalendariumAppearance appearance = myArea->appearance();
        (appearance.*mySet)(value);
        myArea->applyAppearance(appearance);
    }

    QPointer<KXAreaCalendarium> myArea;
    T myNew;
    T myOld;
    Setter mySet;
};
