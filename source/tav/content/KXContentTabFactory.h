#pragma once

#include "KXActionType.h"
#include "KXPseudoThematicCategoryEnum.h"
#include "KXRange.h"
#include "KXTabWidgetType.h"

#include <QFlags>

class KXContentController;
class KXDockWidget;
class KXThematicCategoryComboBox;
class KXToolButton;
class QObject;
class QWidget;

// Builds the page of one content tab of the left dock around its pane's
// controller: the category boxes, the list and the tool row, each wired to
// the controller. A factory lives only while its tab is built; the widgets
// stay and talk to the controller, which outlives them.
class KXContentTabFactory
{
public:
    explicit KXContentTabFactory(KXContentController* theController) : myController(theController) {}
    KXContentController* controller() const { return myController; }
    // The page, named for the GUI tests.
    QWidget* createWidget(QWidget* parent) const;
    // The dock that lists the tab's search text; the tab widget tells it before createWidget.
    void setMoreElementsContainerParent(const KXTabWidgetType& theTabType, KXDockWidget* theContainer);

    KXThematicCategoryComboBox* createThematicCategoryBox(QWidget* parent,
                                                          const QFlags<KXPseudoThematicCategoryEnum>& flags,
                                                          bool withCategorySignals, bool withForceInvisible) const;
    KXThematicCategoryComboBox* createSpotColorComboBox(QWidget* parent) const;
    KXThematicCategoryComboBox* createPrimaryCategoryBox(QWidget* parent,
                                                         const QFlags<KXPseudoThematicCategoryEnum>& flags) const;
    KXToolButton* createDownloadMoreButton(QWidget* parent) const;
    QWidget* createTools(QWidget* parent, QObject* theTarget, KXActionTypeGroup theGroup, const KXIntRange& theRange,
                         int theCount) const;
    QWidget* createTools(QWidget* parent, QObject* theTarget, KXActionTypeGroup theGroup) const;
    QWidget* createTools(QWidget* parent, QObject* theTarget, KXActionTypeGroup theGroup, int theCount) const;
    // The list's context menu: the actions of the group, a separator for each 0.
    static void addContextMenuActions(QWidget* theList, KXActionTypeGroup theGroup);

protected:
    virtual QWidget* createWidgetInternal(QWidget* parent) const = 0;

private:
    KXContentController* myController;
    KXTabWidgetType myTabType;
    KXDockWidget* myMoreElementsContainer = nullptr;
};
