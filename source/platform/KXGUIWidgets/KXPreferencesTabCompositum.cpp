/*
 * Groups several preference items as tabs of one page and passes reading, writing and reverting on
 * to each of them. The position in myItems equals the tab index, which showSubPage relies on, so
 * tabs have to come in through addPreferencesTab.
 */
#include "KXPreferencesTabCompositum.h"

KXPreferencesTabCompositum::KXPreferencesTabCompositum(QWidget* parent, KXPreferencesType type)
    : QTabWidget(parent), KXPreferencesItem(type)
{
}

void KXPreferencesTabCompositum::addPreferencesTab(KXPreferencesItem* item, const QString& title)
{
    myItems << item;
    addTab(item->stackItemWidget(), title);
}

bool KXPreferencesTabCompositum::showSubPage(KXPreferencesType type)
{
    for (int i = 0; i < myItems.size(); ++i) {
        if (myItems.at(i)->type() == type) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void KXPreferencesTabCompositum::writeToConfig()
{
    for (KXPreferencesItem* item : myItems)
        item->writeToConfig();
}

void KXPreferencesTabCompositum::readFromConfig()
{
    for (KXPreferencesItem* item : myItems)
        item->readFromConfig();
}

bool KXPreferencesTabCompositum::checkLeaveCondition()
{
    // The first item that refuses ends the round; those after it are not asked.
    for (KXPreferencesItem* item : myItems) {
        if (!item->checkLeaveCondition())
            return false;
    }
    return true;
}

void KXPreferencesTabCompositum::revertChanges()
{
    for (KXPreferencesItem* item : myItems)
        item->revertChanges();
}
