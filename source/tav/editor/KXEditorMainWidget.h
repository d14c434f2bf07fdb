#pragma once

#include "KXAutoBookStateListenerAbstract.h"
#include "KXSceneListView.h"
#include "KXStoryBoardPageButtons.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>

class KXRotatableLabel;
class KXZoomSlider;
class QGridLayout;
class QStackedWidget;

// The editor mode's central widget. It arranges the page canvas, the
// bottom tools, the storyboards, the page buttons and the storyboard zoom
// on its grid by where the storyboard sits: at the bottom (in the
// storyboard dock), at the right beside the canvas, or filling the editor.
// While the book assistant shows its own screens, the assistant's central
// widget takes the canvas's place.
class KXEditorMainWidget : public QWidget, public KXAutoBookStateListenerAbstract
{
    Q_OBJECT

public:
    explicit KXEditorMainWidget(QWidget* parent = nullptr);
    ~KXEditorMainWidget() override;

    void setMainDisplay(QWidget* display);
    void setBottomTools(QWidget* tools);
    void setSuperStoryboard(KXSceneListView* storyboard);
    void setAutoBookCentralWidget(QWidget* widget);
    void setAutoBookEditorOverlay(QWidget* overlay);
    // The canvas with the assistant's overlay over it, built on first use.
    QWidget* mainDisplay();
    void applyScreenState() override;

    // The storyboard location in force: 1 while the assistant's own
    // screens are shown, else the editor's.
    int storyboardLocation() const;
    QWidget* pageCanvas() const { return myMainDisplay; }
    QWidget* bottomTools() const { return myBottomTools; }
    KXSceneListView* superStoryboard() const { return mySuperStoryboard; }
    KXSceneListView* largeStoryboard() const { return myLargeStoryboard; }
    QStackedWidget* innerStack() const { return myInnerStack; }
    QFrame* pageButtonsContainer() const { return myPageButtonsContainer; }
    KXStoryBoardPageButtons* pageButtons() const { return myPageButtons; }
    QFrame* zoomButtonsContainer() const { return myZoomButtonsContainer; }
    KXZoomSlider* zoomSlider() const { return myZoomSlider; }
    KXRotatableLabel* rightLabel() const { return myRightLabel; }

public slots:
    void updateLayout();

signals:
    void storyBoardZoomChanged(int theZoom);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createPageButtonsContainer();
    void createZoomButtonsContainer();
    void createLargeStoryboard();
    void clearGrid(QGridLayout* grid);
    void applyVisibility(int location);
    void raiseStackPage();
    void arrangeBottom(QGridLayout* grid);
    void arrangeRight(QGridLayout* grid);
    void arrangeFull(QGridLayout* grid);
    void configurePageButtons(Qt::Alignment alignment, const QMargins& margins);
    void setPageButtonsStyle(const QString& style);
    bool isPhotoBook() const;
    bool assistantCentralWidgetShown() const;
    bool bottomToolsShown() const;
    bool mainStoryboardShown() const;
    bool secondStoryboardNeeded() const;
    bool pageButtonsShown() const;

    QPointer<QWidget> myMainDisplay;
    QPointer<QWidget> myMainDisplayComposition;
    QPointer<QWidget> myBottomTools;
    QPointer<KXSceneListView> mySuperStoryboard;
    KXSceneListView* myLargeStoryboard = nullptr;
    // The page buttons move into the storyboard dock and back.
    QPointer<QFrame> myPageButtonsContainer;
    QPointer<KXStoryBoardPageButtons> myPageButtons;
    QPointer<QWidget> myAutoBookCentralWidget;
    QPointer<QWidget> myAutoBookEditorOverlay;
    QStackedWidget* myInnerStack = nullptr;
    KXRotatableLabel* myRightLabel = nullptr;
    QFrame* myZoomButtonsContainer = nullptr;
    KXZoomSlider* myZoomSlider = nullptr;
};
