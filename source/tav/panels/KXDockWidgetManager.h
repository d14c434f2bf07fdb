#pragma once

#include "KXAreaAbstractList.h"
#include "KXJigType.h"
#include "KXScene.h"
#include "KXSingleton.h"
#include "KXTabWidgetType.h"

#include <QDockWidget>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>

class KXComponentSelectionController;
class KXComponentSelectionWidget;
class KXDockWidget;
class KXLeftDockWidgetResizeManager;
class KXModel;
class KXOutlookTabWidget;
class KXPage;

// The docks around the editor's page canvas (left side and tool box) and
// the left dock's tabs: which of them the current double page and the
// book assistant offer, and the left dock's title for the raised tab. The
// docks are built and owned by the main window and registered here.
class KXDockWidgetManager : public QObject, public KXSingleton<KXDockWidgetManager>
{
    Q_OBJECT
    friend class KXSingleton<KXDockWidgetManager>;

public:
    // 2 is never registered.
    enum DockWidgetType { LeftDockContainer = 0, LeftDock = 1, Reserved = 2, ToolBox = 3 };

    // Docks with managers of their own, listed for the whole window; they
    // are hidden with the others but shown by their managers.
    void registerDockWidget(QDockWidget* dock);
    QList<QDockWidget*> dockWidgets() const;

    void setDockWidget(DockWidgetType type, KXDockWidget* dock);
    KXDockWidget* dockWidgetByType(DockWidgetType type) const;
    QRect dockWidgetGeometry(DockWidgetType type) const;
    static QDockWidget::DockWidgetFeatures dockWidgetFeatureForType(DockWidgetType type);
    void setDockWidgetVisible(DockWidgetType type, bool visible);
    void hideDockWidgets();
    // Registered docks whose type is not in the set are hidden.
    void showDockWidgets(const QSet<DockWidgetType>& types);
    QSet<DockWidgetType> visibleDockWidgets() const;
    bool isDockWidgetVisible(DockWidgetType type) const;
    QSet<DockWidgetType> visibleDocsForEditor(KXModel* theModel) const;

    void setComponentSelection(KXComponentSelectionWidget* selection);
    KXComponentSelectionWidget* componentSelection() const;
    KXComponentSelectionController* componentSelecetionController() const;
    void setTabEnabled(const KXTabWidgetType& theTabType, bool enabled);
    void setTabVisible(const KXTabWidgetType& theTabType, bool visible);
    void setComponentsTabEnabled(const KXTabWidgetType& theTabType, bool enabled);
    void setComponentsTabVisible(const KXTabWidgetType& theTabType, bool visible);

    void setAssistantRunning(bool running);
    bool isAssistantRunning() const { return myAssistantRunning; }
    KXLeftDockWidgetResizeManager* leftDockWidgetResizeManager() const { return myLeftDockResizeManager; }

    void setMainToolbar(QWidget* toolBar) { myMainToolbar = toolBar; }
    QWidget* mainToolbar() const { return myMainToolbar; }
    void setMainToolbarVisible(bool visible);

    bool sceneAllowsMasks(KXScene* scene) const;
    bool sceneAllowsCliparts(KXScene* scene) const;
    bool sceneAllowsBackgrounds(KXScene* scene) const;
    bool isFullyDesignable(KXScene* scene) const;
    bool isSpotColorDesignable(KXScene* scene) const;
    bool shouldFrameGlassesBeEnabled(KXScene* scene) const;
    bool shouldPassepartoutsBeEnabled(KXScene* scene) const;
    KXScene* currentScene() const { return myCurrentScene; }
    // Follows another double page without checking the tabs.
    void switchScene(KXScene* scene);

public slots:
    void initComponentsSelection(KXJigType theEnabledSubtabs, KXModel* theModel);
    void initEditor(KXModel* theModel, KXJigType theEnabledSubtabs, bool firstStart);
    void updateTabs(KXModel* theModel, bool firstStart = false);
    void handleSceneChanged(KXScene* theScene);
    void handlePageContentChanged(KXPage* thePage, KXAreaAbstractList theAreaList);
    void setButtonBoxVisible(bool theIsVisibleFlag);
    void currentComponentChanged(KXTabWidgetType theCurrentTab);
    // The left dock's title names the tab it shows, however it became current.
    void updateLeftDockTitle();
    void raiseComponentsTab(KXTabWidgetType theTabType);
    // The tab that lists templates of the layer (KXTemplateLayerType).
    void raiseTabFor(int theTemplateLayer);
    void checkTabs();
    // The left side's width before the assistant, given back when it ends.
    void saveLeftDockWidgetContainerWidth();

signals:
    void tabRaised(const KXTabWidgetType& theTabWidgetType);
    void tabRaisedOnDlpClosed(const KXTabWidgetType& theTabWidgetType);

private:
    KXDockWidgetManager();
    bool currentSceneContains(KXPage* page) const;

    QList<QPointer<QDockWidget>> myDocks;
    QMap<DockWidgetType, QPointer<KXDockWidget>> myDockWidgets;
    QPointer<KXScene> myCurrentScene;
    QPointer<QWidget> myMainToolbar;
    bool myAssistantRunning = false;
    KXLeftDockWidgetResizeManager* myLeftDockResizeManager = nullptr;
};
