#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QList>
#include <QString>

// What the action framework knows of every action type: its German text,
// tool tip, shortcut, icon, whether it is checkable, the slot it calls on
// its target and the slot its toggled(bool) reaches; and the action groups
// (0 in a group is a separator). Read from the bundled "actions.xml":
//   <actions>
//     <action type="5" text="Rückgängig" slot="undo()" shortcut="Ctrl+Z"
//             checkable="false" toggleslot="" icon="undo"/>
//     <action type="13" text="Fett" toggleslot="toggleTextBold(bool)" notbuilt="true"/>
//     <action type="1400" text="Suchfeld" wiredby="KXApplicationFactory"/>
//     <action type="540" text="Rote Augen entfernen" slot="removeRedEyes()" target="editor"/>
//     <group id="25">2 3 4 0 28</group>
//     <plural type="20" text="Felder links ausrichten"/>
//     <actionclass type="335" class="spotcolor"/>
//   </actions>
class KXActionCatalogue : public KXSingleton<KXActionCatalogue>
{
    friend class KXSingleton<KXActionCatalogue>;

public:
    struct Entry
    {
        int type = -1;
        QString text;
        QString toolTip;
        QString shortcut;
        QString icon;
        QString slot;
        QString toggleSlot;
        bool checkable = false;
        bool checked = false;
        // The text when the action works on several elements; empty when it has one text only.
        QString pluralText;
        // The action's own class where it is more than a plain action ("spotcolor").
        QString actionClass;
        // The controller behind the action is not there yet: the action stays
        // disabled instead of looking usable and doing nothing.
        bool notBuilt = false;
        // The class that connects the action itself (it has no slot of its own).
        QString wiredBy;
        // The name under which the program registered the object that
        // carries the action out (KXActionFactoryCommon::setNamedTarget),
        // for a type whose target the program leaves to the framework.
        QString target;
    };

    bool load(const QString& path);
    bool contains(int type) const { return myEntries.contains(type); }
    QList<int> types() const { return myEntries.keys(); }
    Entry entry(int type) const { return myEntries.value(type); }
    QList<int> group(int id) const { return myGroups.value(id); }
    void setGroup(int id, const QList<int>& types) { myGroups.insert(id, types); }
    void addEntry(const Entry& entry) { myEntries.insert(entry.type, entry); }
    void removeEntry(int type) { myEntries.remove(type); }

protected:
    void setupInstance() override;

private:
    KXActionCatalogue() = default;
    QHash<int, Entry> myEntries;
    QHash<int, QList<int>> myGroups;
};
