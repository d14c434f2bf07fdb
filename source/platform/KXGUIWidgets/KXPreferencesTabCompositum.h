#pragma once

#include "KXPreferencesItem.h"

#include <QList>
#include <QTabWidget>

// A tab page with sub-tabs, one item each.
class KXPreferencesTabCompositum : public QTabWidget, public KXPreferencesItem
{
    Q_OBJECT

public:
    KXPreferencesTabCompositum(QWidget* parent, KXPreferencesType type);

    void addPreferencesTab(KXPreferencesItem* item, const QString& title);
    QList<KXPreferencesItem*> items() const { return myItems; }
    // Selects the sub-tab of that type; false when there is none.
    bool showSubPage(KXPreferencesType type);

    void writeToConfig() override;
    void readFromConfig() override;
    bool checkLeaveCondition() override;
    void revertChanges() override;
    QWidget* stackItemWidget() override { return this; }

private:
    QList<KXPreferencesItem*> myItems;
};
