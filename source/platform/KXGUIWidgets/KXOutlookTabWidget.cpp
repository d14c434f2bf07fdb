#include "KXOutlookTabWidget.h"

#include <QTabBar>
#include <QVariant>

namespace {
const char* const TabTypeProperty = "tabWidgetType";
}

void KXOutlookTabWidget::addTypedTab(const KXTabWidgetType& type, QWidget* page, const QString& title)
{
    page->setProperty(TabTypeProperty, type.value());
    addTab(page, title);
}

int KXOutlookTabWidget::indexOfTabWidgetType(const KXTabWidgetType& type) const
{
    for (int index = 0; index < count(); ++index) {
        if (widget(index)->property(TabTypeProperty).toInt() == type.value())
            return index;
    }
    return -1;
}

KXTabWidgetType KXOutlookTabWidget::currentTabWidgetType() const
{
    QWidget* page = currentWidget();
    return KXTabWidgetType(page ? page->property(TabTypeProperty).toInt() : 0);
}

void KXOutlookTabWidget::raiseTab(const KXTabWidgetType& type)
{
    const int index = indexOfTabWidgetType(type);
    if (index >= 0)
        setCurrentIndex(index);
}

void KXOutlookTabWidget::setTabEnabled(const KXTabWidgetType& type, bool enabled)
{
    const int index = indexOfTabWidgetType(type);
    if (index >= 0)
        QTabWidget::setTabEnabled(index, enabled);
}

void KXOutlookTabWidget::setTabVisible(const KXTabWidgetType& type, bool visible)
{
    const int index = indexOfTabWidgetType(type);
    if (index >= 0)
        QTabWidget::setTabVisible(index, visible);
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
    myNavigationOffset = qMax(0, infoWidgetHeight);
    tabBar()->setContentsMargins(0, 0, 0, myNavigationOffset);
}

void KXOutlookTabWidget::setTopMargin(int margin)
{
    myTopMargin = qMax(0, margin);
    setContentsMargins(0, myTopMargin, 0, 0);
}
