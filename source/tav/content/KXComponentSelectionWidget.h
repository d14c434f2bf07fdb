#pragma once

#include "KXOutlookTabWidget.h"

#include <utility>

class KXClipartListView;
class KXContentTabFactory;
class KXDockWidget;
class KXFotoExplorerWidget;

// The left dock's tab widget: one tab per kind of content, in the order
// photos, wallholder, frames, frame glasses, passe-partouts, variant
// templates, themes, design styles, book templates, layouts, page count,
// map options, backgrounds, cliparts, masks. The content pages come from
// the tab factories; the photos and the assistant's two pages are built here.
class KXComponentSelectionWidget : public KXOutlookTabWidget
{
    Q_OBJECT

public:
    explicit KXComponentSelectionWidget(QWidget* parent = nullptr);
    // Moves the navigation pane (the tab buttons at the dock's edge) into a holder.
    void reparentComponentSelectionNaviPane(QWidget* theWidget);
    void hideDataSourcePopUp();
    bool edgeButtonsCollapsed() const { return myCollapsed; }
    // The lists the application wires to the editor.
    KXClipartListView* clipartSelection() const;
    KXFotoExplorerWidget* fotoExplorerWidget() const { return myFotoExplorerWidget; }

public slots:
    void collapseEdgeButtons(bool collapse);

signals:
    void aboutToChangeEdgePanelState();
    void edgePanelStateChanged();

protected slots:
    void onAboutToChangeTab(KXTabWidgetType theTabWidgetType);

private:
    void addTab(KXContentTabFactory* theFactory, const KXTabWidgetType& theType);
    // Builds the tab's content with a factory of the kind made for this one tab.
    template <class Factory, class... Arguments>
    void addFactoryTab(const KXTabWidgetType& theType, Arguments&&... arguments)
    {
        Factory factory(std::forward<Arguments>(arguments)...);
        addTab(&factory, theType);
    }
    // The photo browser follows the sort actions of the action registry.
    static void connectSortActions(KXFotoExplorerWidget* explorer);
    KXFotoExplorerWidget* createExplorer(QWidget* page, const KXTabWidgetType& theType);
    QWidget* createPageCountTab(QWidget* page, const KXTabWidgetType& theType);
    QWidget* createPageOptionsLandMap(QWidget* page, const KXTabWidgetType& theType);
    // The dock widget that holds this tab widget, when there is one.
    KXDockWidget* dockWidget() const;

    KXFotoExplorerWidget* myFotoExplorerWidget = nullptr;
    bool myCollapsed = false;
};
