#include "KXComponentSelectionController.h"

#include "KXComponentSelectionWidget.h"
#include "KXModel.h"

void KXComponentSelectionController::setWidget(KXComponentSelectionWidget* widget)
{
    if (myWidget)
        disconnect(myWidget, nullptr, this, nullptr);
    myWidget = widget;
    if (myWidget) {
        connect(myWidget, &KXComponentSelectionWidget::raised, this,
                [this](int tabType) { emit componentRaised(KXTabWidgetType(tabType)); });
    }
}

void KXComponentSelectionController::initWidget(KXJigType theEnabledSubtabs, KXModel* theModel)
{
    myEnabledSubtabs = theEnabledSubtabs;
    myModel = theModel;
}

void KXComponentSelectionController::raise(const KXTabWidgetType& theTabType)
{
    if (myWidget && theTabType.isValid())
        myWidget->raiseTab(theTabType);
}

void KXComponentSelectionController::setTabEnabled(const KXTabWidgetType& theTabType, bool enabled)
{
    if (myWidget)
        myWidget->setTabEnabled(theTabType, enabled);
}

void KXComponentSelectionController::setTabVisible(const KXTabWidgetType& theTabType, bool visible)
{
    if (myWidget)
        myWidget->setTabVisible(theTabType, visible);
}
