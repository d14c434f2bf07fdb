/*
 * Keeps the program's modes in a map by id together with the one that is current, and stands
 * between the commands from menus, links and files and the mode or project they concern. The
 * window, its stack of pages and the side widgets are handed in through setters, so setMainWidgets
 * has to come before anything that asks for the window or the stack. Commands arrive through the
 * public slots, and changes go out again as signals.
 */
#pragma once

#include "KXProjectFileCheck.h"

#include "KXFoto.h"
#include "KXFotoExplorerWidget.h"
#include "KXTransitionWidget.h"
#include "KXFotoContainerInterface.h"
#include "KXFotoEditPool.h"
#include "KXModelLoadMode.h"
#include "KXProgramModeID.h"
#include "KXQualityScale.h"
#include "KXSingleton.h"

#include <QClipboard>
#include <QDir>
#include <QMainWindow>
#include <QStackedWidget>
#include <QFileInfo>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

// KXArticleClass is returned by value further down. A declaration may do that with an incomplete
// type, but whoever calls checkProductCanBeOrdered has to include the full header.
class KXArticleClass;
class KXController;
class KXFotoModeStartParameter;
class KXFotoSafeContainer;
class KXProgramMode;
class KXProgramModeAbstract;
class QAction;
class QWidget;

// Switches between the program modes, routes the commands that belong to
// no single mode to the current one, opens project files, watches the free
// disk space and runs the clean-up of quitting.
class KXApplicationController : public QObject, public KXFotoContainerInterface,
                                public KXSingleton<KXApplicationController>
{
    Q_OBJECT
    friend class KXSingleton<KXApplicationController>;

public:
    static const int DISK_CHECK_INTERVAL_MS = 60000;
    static const int DISK_CHECK_SITUATION = 6;
    // The suffix gives the unit: 699050 KB is 699050 / 1024, about 683 MB.
    static const qint64 DISK_CHECK_REQUIRED_KB = 699050;

    KXProgramMode* programMode(KXProgramModeID id);
    bool changeTo(KXProgramModeID id);
    bool enterProgramMode(KXProgramModeID id);
    bool enterProgramMode(KXProgramMode* mode);
    void raiseWelcomePage();
    KXProgramModeAbstract* currentMode() const;
    KXProgramModeID currentModeID() const;
    KXController* currentController() const;
    bool quitCurrentMode();

    // Both are stored in guarded pointers and not owned here. mainWindow() and mainEditorStack()
    // return null before this call and again once the widget has been destroyed.
    void setMainWidgets(QMainWindow* mainWindow, QStackedWidget* mainEditorStack);
    QMainWindow* mainWindow() const { return myMainWindow; }
    QStackedWidget* mainEditorStack() const { return myMainEditorStack; }
    void addCentralWidget(QWidget* widget);
    QWidget* currentCentralWidget() const;
    void activateCentralWidget(QWidget* widget);
    void setTransitionWidget(KXTransitionWidget* widget);
    void setFotoExplorerWidget(KXFotoExplorerWidget* explorer);
    KXFotoExplorerWidget* fotoExplorerWidget() const { return myFotoExplorer; }
    void registerToolBoxContainer(int type, QWidget* widget);
    void setToolBoxContainerEnabled(int type, bool enabled);
    void setToolBoxContainerVisible(int type, bool visible);
    void setAutosaveEnabled(bool enabled) { myAutosaveEnabled = enabled; }
    bool autosaveEnabled() const { return myAutosaveEnabled; }

    KXFotoSafeContainer* currentSafeContainer() const;
    bool containsFoto(const KXFoto& foto) const override;
    int countFotoUsages(const KXFoto& foto, bool countAll) const override;
    bool isAssistantRunning() const;
    bool weAreInTheFotoEditor() const;
    KXArticleClass checkProductCanBeOrdered(const KXArticleClass& articleClass);
    void gotoFotoMode(const KXFotoModeStartParameter& parameter);

    // The only overload that reports success and takes a load mode. The slots of the same name
    // return nothing, so a caller who needs the outcome has to use this one.
    bool loadProjectFromFile(const QFileInfo& file, KXModelLoadMode loadMode);
    QFileInfo findRealProjectFileInfo(const QFileInfo& file) const;
    bool checkForOffLoadedFiles(const QDir& folder);
    QStringList getListOfOffLoadedFiles(const QDir& folder) const;
    bool grantAccessProjectFileAndFolder(const QFileInfo& file, const QDir& folder);
    bool grantAccessProjectFile(const QFileInfo& file);
    bool grantAccessProjectFolder(const QDir& folder);
    void forfeitAccessProjectFileAndFolder(const QFileInfo& file, const QDir& folder);
    // The file could not be read (refused with the verdict, or damaged):
    // offers its backup copy, else says why it stays closed. True when the
    // backup took the file's place and opened.
    bool tryToRecoverTheBackupFile(const QFileInfo& file,
                                   KXProjectFileCheck::Verdict verdict = KXProjectFileCheck::NotWellFormed);
    void openExternalProject(const QString& projectId);
    static QUrl toStartScreenUrl(const QUrl& request);
    void openStartScreenRequest(const QUrl& url);
    bool diskWarningGiven() const { return myDiskWarningGiven; }
    // Points into the controller itself: the caller may start, stop or connect the timer but must
    // not delete it.
    QTimer* diskCheckTimer() { return &myDiskCheckTimer; }

public slots:
    // Takes the id as a plain number, beside the overload for KXProgramModeID. As the name is
    // overloaded, a connect by member pointer has to pick one with qOverload.
    bool changeTo(int id);
    // The start page (mode 1) and the shopping cart (mode 4); false when the switch was refused.
    bool raiseHomePage();
    bool raiseOrderFinishScreen();
    void showWidget(QWidget* widget);
    void clipboardCut();
    void clipboardCopy();
    void clipboardPaste();
    void undo();
    void redo();
    void removeRHSCurrentlySelected();
    void addFotos(const KXFotoList& fotos);
    void addCurrentlySelectedFotos();
    void selectAll();
    void selectReallyAll();
    void clearSelection();
    void startAssistant();
    void printPreview();
    void startFotoEditor();
    void launchFotoEditor(const KXFotoEditPool& pool);
    void restoreUIStatesForSelectedObjects();
    void possiblyShowVideoInfoDialog();
    void reloadFotoSourceControllers();
    void onFirstLaunchSelectFotoHome();
    void setExternalFotoSource(const QUrl& url);
    void loadStuff();
    void loadProjectFromFile();
    void loadProjectFromFile(const QFileInfo& file);
    void loadProjectFromFile(const QAction& action);
    void loadProjectFromFile(const QStringList& productIds);
    void loadProjectFromFile(const QString& path);
    void handleExternalApplicationRequest(const QUrl& url);
    void checkDiskStatus();
    void resetActionEnabledStatus();
    void informTheUserAndRestartTheSoftware();
    void quitApplication();

protected slots:
    void clipboardContentChanged(QClipboard::Mode mode);

signals:
    void aboutToLeaveEditor();
    void programModeChanged(KXProgramModeID newMode);
    void queueFileOpenRequest(QString file);
    void actionStatesChanged();
    void qualityChanged(KXQualityScale quality);
    void showStartScreenWithProduct(int thePageId);

private:
    // Private, so that only the befriended KXSingleton can create the controller; everyone else
    // goes through instance().
    KXApplicationController();
    // Only the tests' reset seam ever destroys the controller.
    ~KXApplicationController() override;
    bool leaveMode(KXProgramMode* newMode);
    bool openProjectFile(const QFileInfo& file, KXModelLoadMode loadMode);
    void connectCurrentController();
    void disconnectCurrentController();

    // Plain pointers, unlike the guarded ones below: an entry does not turn null by itself when
    // its mode is deleted.
    QMap<KXProgramModeID, KXProgramMode*> myModes;
    // Null until a first mode has been entered.
    KXProgramMode* myCurrentMode = nullptr;
    bool myAutosaveEnabled = true;
    // The widgets belong to Qt's parent tree and may go before the controller does. QPointer then
    // turns null, so test these before use.
    QPointer<QMainWindow> myMainWindow;
    QPointer<QStackedWidget> myMainEditorStack;
    QPointer<KXFotoExplorerWidget> myFotoExplorer;
    QPointer<KXTransitionWidget> myTransitionWidget;
    QTimer myDiskCheckTimer;
    bool myDiskWarningGiven = false;
    // The file is read while the window goes on: a request to open another
    // meanwhile follows once this opening ended.
    bool myOpening = false;
    // Each waiting request keeps its own load mode beside the file, so a later request does not
    // change how an earlier one is opened.
    QList<QPair<QFileInfo, KXModelLoadMode>> myOpeningsAfterThis;
    // Keyed by the type given to registerToolBoxContainer. A key can outlive its widget, so a
    // found entry may still hold null.
    QMap<int, QPointer<QWidget>> myToolBoxContainers;
};
