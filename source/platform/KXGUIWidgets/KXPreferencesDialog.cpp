/*
 * Builds a dialog in which one index ties together a tab's button id, its page in the stack and
 * its place in myItems. addTab keeps the three in step, and showTab switches button and page
 * together, whether the call comes from a click, from showPage or from the first tab added.
 * Accepting asks the items for leave, while reading and storing are left to the caller.
 */
#include "KXPreferencesDialog.h"

#include "KXIconRegistry.h"
#include "KXOkCancelButtonBox.h"
#include "KXPreferencesItem.h"
#include "KXPreferencesTabCompositum.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

KXPreferencesDialog::KXPreferencesDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), myTabRow(new QHBoxLayout()), myTabButtons(new QButtonGroup(this)),
      myPages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("KXPreferencesDialog"));
    setWindowTitle(tr("Einstellungen"));
    myTabButtons->setExclusive(true);
    auto* layout = new QVBoxLayout(this);
    // Stays last in the row, because addTab inserts each button at count() - 1, just before it.
    myTabRow->addStretch(1);
    layout->addLayout(myTabRow);
    layout->addWidget(myPages, 1);
    layout->addWidget(new KXOkCancelButtonBox(this));
    // idClicked is sent for user clicks only, so the setChecked call in showTab does not come back
    // here.
    connect(myTabButtons, &QButtonGroup::idClicked, this, &KXPreferencesDialog::showTab);
}

QWidget* KXPreferencesDialog::parentOfTabs() const
{
    return myPages;
}

void KXPreferencesDialog::addTab(const QString& title, const QString& iconId, KXPreferencesItem* item)
{
    auto* button = new QToolButton(this);
    button->setText(title);
    button->setObjectName(QStringLiteral("preferencesTab_") + iconId);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    KXIconRegistry::setIcon(button, iconId);
    // Taken before the item is appended: with two tabs present the new one gets 2 as button id,
    // page index and list position.
    const int index = myItems.size();
    myTabButtons->addButton(button, index);
    myTabRow->insertWidget(myTabRow->count() - 1, button);
    myItems << item;
    myPages->addWidget(item->stackItemWidget());
    // Has to follow the append, since showTab ignores an index outside myItems.
    if (index == 0)
        showTab(0);
}

void KXPreferencesDialog::showPage(KXPreferencesType type, bool flag)
{
    Q_UNUSED(flag)
    for (int i = 0; i < myItems.size(); ++i) {
        KXPreferencesItem* item = myItems.at(i);
        auto* tabs = dynamic_cast<KXPreferencesTabCompositum*>(item);
        // Tabs are tried in order and the first match wins. Type 0 is compared with the tabs
        // alone, because it is also the default type of an item and says nothing about a sub-page.
        // A type found nowhere leaves the current tab in place.
        if (item->type() == type || (type != 0 && tabs && tabs->showSubPage(type))) {
            showTab(i);
            return;
        }
    }
}

QStringList KXPreferencesDialog::tabTitles() const
{
    QStringList titles;
    for (int i = 0; i < myItems.size(); ++i)
        titles << myTabButtons->button(i)->text();
    return titles;
}

int KXPreferencesDialog::currentTab() const
{
    return myPages->currentIndex();
}

QToolButton* KXPreferencesDialog::tabButton(int index) const
{
    // Gives null for an index without a tab.
    return qobject_cast<QToolButton*>(myTabButtons->button(index));
}

void KXPreferencesDialog::accept()
{
    // One refusal is enough to keep the dialog open; the items after it are not asked.
    for (KXPreferencesItem* item : myItems) {
        if (!item->checkLeaveCondition())
            return;
    }
    QDialog::accept();
}

void KXPreferencesDialog::showTab(int index)
{
    if (index < 0 || index >= myItems.size())
        return;
    myTabButtons->button(index)->setChecked(true);
    myPages->setCurrentIndex(index);
}
