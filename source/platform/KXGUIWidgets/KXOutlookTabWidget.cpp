/*
 * Keeps a QTabWidget and a navigation pane in step, with the tab type as the shared key: a page
 * carries its type's number as a dynamic property, and the pane has a button for the same type. A
 * click in the pane goes through raise(), while a switch by the tab bar arrives through
 * currentChanged; both paths end in the pane's checked button and the raised signal. myRaising
 * mutes the currentChanged handler while this class moves the tabs itself. Pages belong in through
 * createItem() or addTypedTab(), as a page without the property reads as type 0.
 */
#include "KXOutlookTabWidget.h"

#include "KXNavigationPaneEdged.h"

#include <QTabBar>
#include <QVariant>

namespace {
const char* const TabTypeProperty = "tabWidgetType";
}

KXOutlookTabWidget::KXOutlookTabWidget(QWidget* parent, KXNavigationPaneEdged* thePane)
    : QTabWidget(parent), myPane(thePane ? thePane : new KXNavigationPaneEdged())
{
    // Until its owner places it, the pane waits hidden and the tab bar navigates.
    if (!myPane->parentWidget()) {
        // Becoming a child ties the pane's lifetime to this widget unless an owner reparents it.
        // Without the explicit hide() below it would appear together with this widget.
        myPane->setParent(this);
        myPane->hide();
    }
    // The lambda selects the typed raise(); the class also brings in QWidget::raise, so the bare
    // member name would be ambiguous.
    connect(myPane, &KXNavigationPaneEdged::clicked, this, [this](const KXTabWidgetType& type) { raise(type); });
    // A tab raised through the tab bar.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (myRaising)
            return;
        const KXTabWidgetType type = currentTabWidgetType();
        myPane->setChecked(type);
        emit raised(type);
    });
}

QWidget* KXOutlookTabWidget::createItem(const KXTabWidgetType& type, const QString& title)
{
    auto* page = new QWidget(this);
    addTypedTab(type, page, title.isEmpty() ? type.headerTitle() : title);
    return page;
}

void KXOutlookTabWidget::addTypedTab(const KXTabWidgetType& type, QWidget* page, const QString& title)
{
    page->setProperty(TabTypeProperty, type.value());
    myPane->addButton(type);
    // QTabWidget makes the first page current on insertion and emits currentChanged. The flag
    // keeps that from going out as raised, which is why the first button is checked by hand below.
    myRaising = true;
    const int index = addTab(page, title);
    setTabToolTip(index, type.toolTip());
    myRaising = false;
    if (count() == 1)
        myPane->setChecked(type);
}

int KXOutlookTabWidget::indexOfTabWidgetType(const KXTabWidgetType& type) const
{
    // The first match wins, so a second page of the same type cannot be reached by its type.
    for (int index = 0; index < count(); ++index) {
        if (widget(index)->property(TabTypeProperty).toInt() == type.value())
            return index;
    }
    return -1;
}

KXTabWidgetType KXOutlookTabWidget::currentTabWidgetType() const
{
    QWidget* page = currentWidget();
    // Without a current page the result is type 0.
    return KXTabWidgetType(page ? page->property(TabTypeProperty).toInt() : 0);
}

void KXOutlookTabWidget::raise(const KXTabWidgetType& type)
{
    const int index = indexOfTabWidgetType(type);
    if (index < 0)
        return;
    // Sent before the switch, so receivers still find the old tab current. Raising the tab that is
    // already current skips this signal but still emits raised.
    if (type != currentTabWidgetType())
        emit aboutToChangeTab(type);
    myRaising = true;
    setCurrentIndex(index);
    myRaising = false;
    myPane->setChecked(type);
    emit raised(type);
}

void KXOutlookTabWidget::setTabEnabled(const KXTabWidgetType& type, bool enabled)
{
    const int index = indexOfTabWidgetType(type);
    if (index < 0)
        return;
    // Disabling the current tab makes another one current; that is no raise by anybody.
    myRaising = true;
    QTabWidget::setTabEnabled(index, enabled);
    myRaising = false;
    myPane->setButtonEnabled(type, enabled);
    // The current tab may have moved on, so the pane follows whatever is current now.
    myPane->setChecked(currentTabWidgetType());
}

bool KXOutlookTabWidget::setTabVisible(const KXTabWidgetType& type, bool visible)
{
    const int index = indexOfTabWidgetType(type);
    if (index < 0 || QTabWidget::isTabVisible(index) == visible)
        return false;
    // Hiding the current tab makes another one current; that is no raise by anybody.
    myRaising = true;
    QTabWidget::setTabVisible(index, visible);
    myRaising = false;
    myPane->setButtonVisible(type, visible);
    return true;
}

bool KXOutlookTabWidget::isTabEnabled(const KXTabWidgetType& type) const
{
    const int index = indexOfTabWidgetType(type);
    return index >= 0 && QTabWidget::isTabEnabled(index);
}

bool KXOutlookTabWidget::isTabVisible(const KXTabWidgetType& type) const
{
    const int index = indexOfTabWidgetType(type);
    return index >= 0 && QTabWidget::isTabVisible(index);
}

void KXOutlookTabWidget::adjustNavigationButtons(int infoWidgetHeight)
{
    // A negative height counts as 0. Tab bar and pane get the same room, whichever of them is
    // navigating.
    myNavigationOffset = qMax(0, infoWidgetHeight);
    tabBar()->setContentsMargins(0, 0, 0, myNavigationOffset);
    myPane->setBottomMargin(myNavigationOffset);
}

void KXOutlookTabWidget::setTopMargin(int margin)
{
    myTopMargin = qMax(0, margin);
    setContentsMargins(0, myTopMargin, 0, 0);
}
