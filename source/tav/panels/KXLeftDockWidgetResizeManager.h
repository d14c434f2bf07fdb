#pragma once

#include <QObject>
#include <QTimer>

class KXComponentSelectionWidget;
class KXDockWidget;
class KXDockWidgetManager;
class KXTabWidgetType;

// The width of the left side while the book assistant runs: wide for its
// photos tab, narrow for the others, and the width from before the
// assistant given back when it ends. The widths the user drags are kept
// for the rest of the run; nothing goes to disk.
class KXLeftDockWidgetResizeManager : public QObject
{
    Q_OBJECT

public:
    explicit KXLeftDockWidgetResizeManager(QObject* parent);

    // The left dock (type 1) reports its raised tabs and width restores here.
    void connectLeftDockWidget(KXDockWidget* leftDock);
    void setAssistantRunning(bool running);
    void saveLeftDockWidgetContainerWidth();
    void setLeftDockWidgetContainerWidth(int width) const;

    KXDockWidgetManager* manager() const;
    KXDockWidget* leftDockWidget() const;
    KXDockWidget* leftDockWidgetContainer() const;
    KXComponentSelectionWidget* componentSelectionWidget() const;
    KXTabWidgetType currentTabWidgetType() const;

    int savedWidth() const { return mySavedWidth; }
    int widthForOtherTabs() const { return myWidthForOtherTabs; }
    int widthForPhotosTab() const { return myWidthForPhotosTab; }

public slots:
    void restoreWidthAssistantNotRunning();
    void onTabRaisedDone();
    void adjustDockWidgetForTabPhotos();
    void adjustLeftDockWidgetWidth() const;
    void onAboutToLeaveAssistant();

protected:
    // Follows the container's width and takes it over when the user lets
    // go of the dock separator; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool myAssistantRunning = false;
    bool myWidthRestored = false;
    int mySavedWidth = 0;
    int myWidthForOtherTabs = 0;
    // 0: no width decided for the photos tab in this run of the assistant.
    int myWidthForPhotosTab = 0;
    QTimer myRestoreTimer;
};
