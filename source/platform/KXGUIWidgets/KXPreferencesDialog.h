#pragma once

#include "KXPreferencesType.h"

#include <QDialog>
#include <QList>

class KXPreferencesItem;
class QButtonGroup;
class QHBoxLayout;
class QStackedWidget;
class QToolButton;

// The preferences dialog: a row of icon tabs above the page of the chosen
// tab, with OK and Cancel. The program decides which tabs it holds.
class KXPreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    KXPreferencesDialog(QWidget* parent, Qt::WindowFlags flags);

    // The widget that parents every tab page.
    QWidget* parentOfTabs() const;
    void addTab(const QString& title, const QString& iconId, KXPreferencesItem* item);
    // Shows the tab of that type, or the tab holding a sub-page of it.
    // The flag asks to show only that page; this dialog always shows all.
    void showPage(KXPreferencesType type, bool flag);

    QList<KXPreferencesItem*> items() const { return myItems; }
    QStringList tabTitles() const;
    int currentTab() const;
    QToolButton* tabButton(int index) const;

    void accept() override;

private:
    void showTab(int index);

    QHBoxLayout* myTabRow;
    QButtonGroup* myTabButtons;
    QStackedWidget* myPages;
    QList<KXPreferencesItem*> myItems;
};
