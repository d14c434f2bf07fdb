#pragma once

#include "KXActionType.h"
#include "KXAreaAbstractList.h"
#include "KXAreaType.h"
#include "KXSingleton.h"

#include <QObject>
#include <QPointer>

class KXAreaAbstract;
class KXDetailsDockWidget;
class KXScene;
class QMainWindow;

// The dock that shows the properties of the selection. The rest of the
// program reaches it only through this manager, which also relays the
// editor's selection and double page to every details page.
class KXDetailsDockWidgetManager : public QObject, public KXSingleton<KXDetailsDockWidgetManager>
{
    Q_OBJECT
    friend class KXSingleton<KXDetailsDockWidgetManager>;

public:
    // Creates the dock once, hidden, in the window's right dock area.
    KXDetailsDockWidget* createWidget(QMainWindow* window);
    KXDetailsDockWidget* dockWidget() const;
    bool isVisible() const;
    // Hiding also unchecks the details actions.
    void setVisible(bool visible);
    bool isAutomaticOpeningAllowed() const { return myAutomaticOpeningAllowed; }

    // A changed selection: the fitting page unless a general page is shown.
    void changeDetailViewTo(const KXAreaAbstractList& areas) const;
    // A created area: its page, whatever page is shown.
    void changeDetailViewTo(const KXAreaType& areaType, KXAreaAbstract* area) const;
    // Opens the dock for fresh areas until the user has expanded it once.
    void showAndRaiseIfNecessary(const KXAreaAbstractList& areas);
    void showAndRaiseUnconditionally();
    void changeSceneTo(KXScene* scene);

public slots:
    void raiseContentDetail();
    void raiseLayoutDetail();
    void raiseDecorationDetail();
    void triggerAction(KXActionType theActionType);

signals:
    void selectedAreasChanged(const KXAreaAbstractList& theAreas) const;
    void currentSceneChanged(KXScene* theScene);

protected slots:
    void onWidgetExpanded();

private:
    KXDetailsDockWidgetManager() { setObjectName(QStringLiteral("KXDetailsDockWidgetManager")); }
    QPointer<KXDetailsDockWidget> myDock;
    bool myAutomaticOpeningAllowed = true;
};
