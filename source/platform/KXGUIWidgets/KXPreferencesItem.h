#pragma once

#include "KXPreferencesType.h"

class QWidget;

// One item of the preferences dialog: a box, or a tab page stacking boxes.
// The dialog asks every item to read its values when it opens, to store
// them on accept and to drop unsaved edits on cancel.
class KXPreferencesItem
{
public:
    explicit KXPreferencesItem(KXPreferencesType type = 0) : myType(type) {}
    virtual ~KXPreferencesItem() = default;
    virtual KXPreferencesType type() const { return myType; }
    virtual void writeToConfig() = 0;
    virtual void readFromConfig() = 0;
    // False keeps the dialog open (a value that cannot be stored).
    virtual bool checkLeaveCondition() { return true; }
    // Nothing is stored before accept, so showing the stored values again
    // drops every edit.
    virtual void revertChanges() { readFromConfig(); }
    virtual QWidget* stackItemWidget() = 0;

private:
    KXPreferencesType myType;
};
