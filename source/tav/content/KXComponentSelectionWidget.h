#pragma once

#include "KXOutlookTabWidget.h"

#include <QPointer>

class KXClipartSelectionWidget;

// The left dock's tab widget: one tab per kind of content, in the order
// photos, wallholder, frames, frame glasses, passe-partouts, variant
// templates, themes, design styles, book templates, layouts, page count,
// map options, backgrounds, cliparts, masks.
class KXComponentSelectionWidget : public KXOutlookTabWidget
{
    Q_OBJECT

public:
    explicit KXComponentSelectionWidget(QWidget* parent = nullptr);
    // Moves the navigation pane (the tab bar's edge buttons) into a holder.
    void reparentComponentSelectionNaviPane(QWidget* holder);
    bool edgeButtonsCollapsed() const { return myCollapsed; }
    KXClipartSelectionWidget* clipartSelection() const { return myCliparts; }
    static const int CLIPARTS_TAB = 5;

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
    KXClipartSelectionWidget* myCliparts = nullptr;
    bool myCollapsed = false;
};
