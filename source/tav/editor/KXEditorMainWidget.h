#pragma once

#include <QPointer>
#include <QWidget>

class KXSceneListView;

// The editor mode's central widget: the page canvas over the bottom tool
// bar, laid out for the storyboard at the bottom.
class KXEditorMainWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXEditorMainWidget(QWidget* parent = nullptr);
    void setMainDisplay(QWidget* display);
    void setBottomTools(QWidget* tools);
    void setSuperStoryboard(KXSceneListView* storyboard);
    void setAutoBookCentralWidget(QWidget* widget);
    void setAutoBookEditorOverlay(QWidget* overlay);
    QWidget* mainDisplay() const { return myMainDisplay; }
    QWidget* bottomTools() const { return myBottomTools; }
    KXSceneListView* superStoryboard() const { return mySuperStoryboard; }

public slots:
    void updateLayout();

private:
    QPointer<QWidget> myMainDisplay;
    QPointer<QWidget> myBottomTools;
    QPointer<KXSceneListView> mySuperStoryboard;
    QPointer<QWidget> myAutoBookCentralWidget;
    QPointer<QWidget> myAutoBookEditorOverlay;
};
