#pragma once

#include "KXModeFactory.h"

class KXAutoBookCentralWidget;
class KXAutoBookController;
class KXAutoBookEditorOverlay;
class KXDockWidget;
class KXEditorMainWidget;
class KXLeaveEditorWidget;
class KXNavBar;
class KXPhotoFunController;
class KXSceneListView;

// Creates the editor mode (2) and builds its central widget. It keeps no
// state, so other classes use a short-lived factory to build single pieces
// of the editor (storyboards, the leave-editor line) the same way.
class KXPhotoFunFactory : public KXModeFactory
{
public:
    KXPhotoFunFactory();
    void createMode() override;
    QWidget* buildCentralWidget() override;
    virtual KXEditorMainWidget* createMainWidget(QWidget* parent);
    virtual KXPhotoFunController* controller() const;

    QWidget* createWidget();
    QWidget* createGraphicsDisplay(QWidget* parent);
    QWidget* createBottomTools(QWidget* parent);
    KXNavBar* createNavBar(QWidget* parent) const;
    KXSceneListView* createStoryBoard(QWidget* parent, bool editable, const char* name) const;
    // Design styles and book template pages dropped on an editable
    // storyboard go to the editor.
    static void connectStoryBoardDrops(KXSceneListView* storyboard);
    KXLeaveEditorWidget* createLeaveEditorWidget(QWidget* parent);
    // The book assistant's screen: its preview with storyboard and its photo
    // selection; hidden until the assistant runs.
    KXAutoBookCentralWidget* createAutoBookCentralWidget(QWidget* parent);
    KXDockWidget* createAutoBookScreenImages(QWidget* parent);
    void createItemTransformFloatingWidget(QWidget* parent);
    KXAutoBookEditorOverlay* createAutoBookEditorOverlay(QWidget* parent);
    KXAutoBookController* autoBookController() const;

    // Loads the editor's decoration data (borders, corners, shadows); may
    // run more than once.
    static void loadDecoStuff();
    static bool decoStuffLoaded();
};
