/*
 * Declares the single manager of the dock that holds the storyboards, the page buttons and the
 * leave-editor widget. createWidget() is the entry that yields the dock for a main window; the
 * setters change what the dock shows, and the two slots take in the model and the current scene.
 * The widgets are held through guarded pointers that start out null, so callers of the getters
 * must be ready for a null result.
 */
#pragma once

#include "KXSingleton.h"

#include <QDockWidget>
#include <QFrame>
#include <QObject>
#include <QPointer>

#include "KXLeaveEditorWidget.h"
class KXModel;
class KXPageNavigationController;
#include "KXRotatableLabel.h"
#include "KXScene.h"
#include "KXSceneListView.h"
class QMainWindow;
class QVBoxLayout;

// The dock at the bottom of the main window: the storyboard (with the
// second storyboard of card products and its label), the page buttons and
// the editor's bottom line.
class KXStoryboardDockWidgetManager : public QObject, public KXSingleton<KXStoryboardDockWidgetManager>
{
    Q_OBJECT
    friend class KXSingleton<KXStoryboardDockWidgetManager>;

public:
    QDockWidget* createWidget(QMainWindow* window);
    QDockWidget* dockWidget() const { return myDock; }
    void setVisible(bool visible);
    // False without a dock, and also while the dock itself is shown but its window is hidden,
    // since Qt counts hidden ancestors.
    bool isVisible() const { return myDock && myDock->isVisible(); }
    void setStoryboardVisible(bool visible, bool withSecond);
    void setLeaveEditorWidgetVisible(bool visible);
    // Stores the label in a guarded pointer without taking ownership; the label's creator or
    // parent still has to delete it.
    void setStoryboardLabelRight(KXRotatableLabel* label) { myRightLabel = label; }
    void setPageButtons(QWidget* buttons);
    // Sets the flag and answers its previous value.
    bool setAutoLayoutDisabled(bool disabled);
    // Reads the same flag as autoLayoutDisabled(), so the two cannot differ.
    bool editorAutoLayoutDisabled() const { return myAutoLayoutDisabled; }
    bool autoLayoutDisabled() const { return myAutoLayoutDisabled; }
    KXPageNavigationController* pageNavigationController() const;
    KXSceneListView* storyboard() const { return myStoryboard; }
    KXSceneListView* secondStoryboard() const { return mySecondStoryboard; }
    KXRotatableLabel* secondStoryboardLabel() const { return mySecondLabel; }
    KXLeaveEditorWidget* leaveEditorWidget() const { return myLeaveEditorWidget; }

public slots:
    void setModel(KXModel* theModel);
    void onCurrentSceneChanged(KXScene* currentScene);

private:
    // Private, so that instances come from KXSingleton, which is a friend for this reason.
    KXStoryboardDockWidgetManager();
    QWidget* createStoryBoards(QWidget* parent);

    QPointer<QDockWidget> myDock;
    QPointer<QWidget> myStoryboards;
    QPointer<KXSceneListView> myStoryboard;
    QPointer<KXSceneListView> mySecondStoryboard;
    QPointer<KXRotatableLabel> mySecondLabel;
    QPointer<KXRotatableLabel> myRightLabel;
    QPointer<QFrame> myPageButtons;
    QPointer<QWidget> myShownPageButtons;
    QPointer<KXLeaveEditorWidget> myLeaveEditorWidget;
    bool myAutoLayoutDisabled = false;
};
