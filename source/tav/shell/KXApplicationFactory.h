#pragma once

#include "KXEditorDockBuilder.h"

#include <QList>
#include <QString>

class KXAutoBookController;
class KXAutoBookNavigationBar;
class KXApplicationController;
class KXComponentSelectionWidget;
class KXDockWidget;
class KXMenu;
class KXSearchFieldWidget;
class QCompleter;
class QFrame;
class QMainWindow;
class QMenuBar;
class QObject;
class QToolBar;
class QWidget;

// Builds the main window and everything in it, once at start: the central
// stack, menu bar, headline bar, tool box, left dock with its search field,
// the other docks, the program modes, the photo editor and the transition
// widget; the docks after the start page's first paint. The factory keeps
// nothing; the built widgets belong to their parents or to singletons.
class KXApplicationFactory
{
public:
    KXApplicationFactory();

    void createMainWindow();
    QMainWindow* configureMainWidget();
    QMenuBar* createMenuBar(QWidget* parent);
    QList<int> createWindowMenuActions();
    void setupHeadlineController();
    QWidget* createHeadline(QWidget* parent, const QString& title);
    KXMenu* createPriceListMenu();
    KXMenu* createOptionsMenu();
    // The editor's docks at once.
    void addDockWidgets(QMainWindow* window);
    // The editor's docks after the start page has been painted (see
    // KXEditorDockBuilder); what they need before is set up now.
    void scheduleDockWidgets(QMainWindow* window);
    void prepareDockWidgets(QMainWindow* window);
    QList<KXEditorDockBuilder::Step> dockWidgetSteps(QMainWindow* window);
    KXDockWidget* createToolBoxDockWidget(QWidget* parent);
    void connectSkinAutomation();
    QWidget* createToolBox(QWidget* parent);
    QWidget* createAssistentToolBox(QWidget* parent);
    QToolBar* createToolBar(QWidget* parent);
    void fillToolBar(QToolBar* toolBar, const QList<int>& actionTypes);
    QToolBar* createAndFillToolBar(QWidget* parent, const QList<int>& actionTypes);
    void initAccessableActionsWidgetsIndependent(QWidget* widget);
    void addProgramModes();
    void addPhotoFunMode();
    void addFotoMode();
    void addOrderDisplay();
    void addFotoEditor();
    void addTransitionWidget();
    void updateSplashMessage(const QString& message);
    void addActionsForShortcut(QWidget* widget);
    KXApplicationController* applicationController() const;
    KXAutoBookController* autoBookController() const;

    // Left dock.
    KXDockWidget* createMainLeftDock(QMainWindow* window);
    QWidget* createLeftDockWidgetContents(KXDockWidget* leftDock);
    void layoutLeftDockContent(KXDockWidget* container, KXComponentSelectionWidget* componentSelection,
                               KXDockWidget* leftDock);
    QWidget* createComponentSelectionNaviPane(QWidget* parent, KXComponentSelectionWidget* componentSelection);
    QWidget* createNaviPaneDisclosureButton(QWidget* parent, KXComponentSelectionWidget* componentSelection);
    KXAutoBookNavigationBar* createAutoBookSuperNavigationBar(QWidget* parent);
    void connectToAutoBookController(KXDockWidget* leftDock);
    QFrame* createSearchField(QWidget* parent);
    void connectToSearchField(KXSearchFieldWidget* field, QFrame* frame);
    QCompleter* createCompleterForSearchField(QObject* parent);
    static void showSearchField(KXSearchFieldWidget* field, QFrame* frame);
    static void resetSearchFilterForEveryController();
    static void onSearchFieldTextChanged(const QString& text);
    static int jigTypeForTab(int tabType);
    static QString disclosureKey();

    static const QList<int>& widgetIndependentActions();
};
