#include "KXUndoCommandAreaSettings.h"

#include "KXAreaAbstract.h"

void KXUndoCommandAreaSettings::add(KXAreaAbstract* area, const QString& name, const QVariant& value)
{
    if (!area || (area->setting(name) == value && area->setting(name).isValid() == value.isValid()))
        return;
    myChanges.append({area, name, area->setting(name), value});
}

void KXUndoCommandAreaSettings::redo()
{
    for (const Change& change : myChanges) {
        if (change.area)
            change.area->applySetting(change.name, change.newValue);
    }
}

void KXUndoCommandAreaSettings::undo()
{
    for (int i = myChanges.size() - 1; i >= 0; --i) {
        if (myChanges.at(i).area)
            myChanges.at(i).area->applySetting(myChanges.at(i).name, myChanges.at(i).oldValue);
    }
}
