#pragma once

#include <QPointer>
#include <QTabWidget>

// The left dock's tab widget: one tab per kind of content (tab types 1
// layouts, 2 masks, 3 backgrounds, 4 themes, 5 cliparts, 6 photos, ...).
class KXComponentSelectionWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit KXComponentSelectionWidget(QWidget* parent = nullptr);
    void addComponentTab(int tabType, QWidget* page, const QString& title);
    int currentTabType() const;
    void raiseTab(int tabType);
    // Moves the navigation pane (the tab bar's edge buttons) into a holder.
    void reparentComponentSelectionNaviPane(QWidget* holder);
    bool edgeButtonsCollapsed() const { return myCollapsed; }

public slots:
    void collapseEdgeButtons(bool collapse);
    void componentSelectionClosedByUser();

signals:
    void raised(int tabType);
    void aboutToChangeEdgePanelState();
    void edgePanelStateChanged();
    void closedByUser();

private:
    QPointer<QWidget> myNaviPane;
    bool myCollapsed = false;
};
