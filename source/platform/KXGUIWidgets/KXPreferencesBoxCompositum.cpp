/*
 * Hands each request of the dialog on to a stack of boxes, in the order addItem received them.
 * Reading, storing, the leave check and reverting all walk the same list, so a box takes part only
 * once it has been added.
 */
#include "KXPreferencesBoxCompositum.h"

#include <QVBoxLayout>

KXPreferencesBoxCompositum::KXPreferencesBoxCompositum(QWidget* parent, KXPreferencesType type)
    : QWidget(parent), KXPreferencesItem(type), myLayout(new QVBoxLayout(this))
{
    // addItem relies on this stretch being the last entry: with it alone count() is 1, so the
    // first box goes in at 0.
    myLayout->addStretch(1);
}

void KXPreferencesBoxCompositum::addItem(KXPreferencesItem* item)
{
    myItems << item;
    // Before the closing stretch, so the boxes stay at the top.
    myLayout->insertWidget(myLayout->count() - 1, item->stackItemWidget());
}

void KXPreferencesBoxCompositum::writeToConfig()
{
    for (KXPreferencesItem* item : myItems)
        item->writeToConfig();
}

void KXPreferencesBoxCompositum::readFromConfig()
{
    for (KXPreferencesItem* item : myItems)
        item->readFromConfig();
}

bool KXPreferencesBoxCompositum::checkLeaveCondition()
{
    // The first refusal ends the loop and later boxes are not asked; a page without boxes agrees.
    for (KXPreferencesItem* item : myItems) {
        if (!item->checkLeaveCondition())
            return false;
    }
    return true;
}

void KXPreferencesBoxCompositum::revertChanges()
{
    for (KXPreferencesItem* item : myItems)
        item->revertChanges();
}
