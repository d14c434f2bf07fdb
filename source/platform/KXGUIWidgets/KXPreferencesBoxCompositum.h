/*
 * Lets several boxes stand in the dialog as one item: the object is both the widget shown and the
 * item asked.
 */
#pragma once

#include "KXPreferencesItem.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

// A tab page that stacks boxes one below the other.
class KXPreferencesBoxCompositum : public QWidget, public KXPreferencesItem
{
    Q_OBJECT

public:
    KXPreferencesBoxCompositum(QWidget* parent, KXPreferencesType type);

    void addItem(KXPreferencesItem* item);
    QList<KXPreferencesItem*> items() const { return myItems; }

    void writeToConfig() override;
    void readFromConfig() override;
    bool checkLeaveCondition() override;
    void revertChanges() override;
    QWidget* stackItemWidget() override { return this; }

private:
    QVBoxLayout* myLayout;
    // In display order from top to bottom. The list holds plain pointers and this class does not
    // delete them itself.
    QList<KXPreferencesItem*> myItems;
};
