#pragma once

#include "KXJigType.h"
#include "KXSingleton.h"
#include "KXTabWidgetType.h"

#include <QObject>
#include <QPointer>

class KXComponentSelectionWidget;
class KXModel;

// Drives the left dock's tab widget: which tabs a product offers and
// which one is raised.
class KXComponentSelectionController : public QObject, public KXSingleton<KXComponentSelectionController>
{
    Q_OBJECT
    friend class KXSingleton<KXComponentSelectionController>;

public:
    void setWidget(KXComponentSelectionWidget* widget);
    KXComponentSelectionWidget* widget() const { return myWidget; }
    // Takes the enabled kinds of content of the product; the tabs' contents
    // decide from them what they show.
    void initWidget(KXJigType theEnabledSubtabs, KXModel* theModel);
    KXJigType enabledSubtabs() const { return myEnabledSubtabs; }
    KXModel* model() const { return myModel; }
    // An invalid tab type is ignored.
    void raise(const KXTabWidgetType& theTabType);
    void setTabEnabled(const KXTabWidgetType& theTabType, bool enabled);
    void setTabVisible(const KXTabWidgetType& theTabType, bool visible);

signals:
    void componentRaised(KXTabWidgetType theTabType);

private:
    KXComponentSelectionController() = default;
    QPointer<KXComponentSelectionWidget> myWidget;
    QPointer<KXModel> myModel;
    KXJigType myEnabledSubtabs = 0;
};
