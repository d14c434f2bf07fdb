#pragma once

#include "KXContentTabInfo.h"

#include <QDockWidget>
#include <QList>

class QMainWindow;

// The program's docks: the tool box at the top, the left dock and its
// container. A dock reports when it is expanded or closed by the user.
class KXDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit KXDockWidget(const QString& title, QWidget* parent = nullptr);
    static KXDockWidget* createToolBoxDockWidget(const QString& title, QWidget* parent);
    static KXDockWidget* createLeftDockWidgetContainer(QMainWindow* window);
    static KXDockWidget* createLeftDockWidget(const QString& title, QMainWindow* window);
    bool isClosableByUser() const { return myClosable; }
    int raisedTab() const { return myRaisedTab; }
    // Whether the user has ever expanded the dock (widgetHasBeenExpanded).
    bool hasBeenExpandedOnce() const { return myExpandedOnce; }
    // A dock squeezed to its narrow strip shows no content.
    bool isShrunkWidth() const { return myShrunkWidth; }
    void setShrunkWidth(bool shrunk) { myShrunkWidth = shrunk; }
    void setTitleBarText(const QString& text) { setWindowTitle(text); }
    // The content tabs tell the dock what they hold, in the order they were built.
    void addMoreElementsThematicWidget(const KXContentTabInfo& theInfo);
    QList<KXContentTabInfo> contentTabInfos() const { return myContentTabInfos; }
    // The search text of the tab with this tool tip; empty when no tab told it.
    QString initialSearchText(const QString& theToolTip) const;

public slots:
    void onTabRaised(int tabType);
    void prepareToPangeStateChange() {}
    // The pane is back in its state: the dock has taken its width again.
    void onPangeStateChanged();
    void unSetClosable(bool unset);

signals:
    void widgetHasBeenExpanded();
    void dockWidgetClosed();
    // After every raised tab, once the dock has followed it.
    void raisedDone();
    // After every restore of the dock's width.
    void restoreWidgetDone();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool myClosable = true;
    int myRaisedTab = 0;
    bool myExpandedOnce = false;
    bool myShrunkWidth = false;
    QList<KXContentTabInfo> myContentTabInfos;
};
