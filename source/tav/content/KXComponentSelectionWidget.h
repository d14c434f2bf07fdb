#pragma once

#include "KXOutlookTabWidget.h"

#include <QPointer>

class KXClipartListView;
class KXColorSelectionWidget;
class KXDecorationListView;
class KXDesignStyleSelectionWidget;
class KXFotoExplorerWidget;
class KXTabWidgetType;
class KXTemplateSelectionController;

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
    KXClipartListView* clipartSelection() const { return myCliparts; }
    KXDecorationListView* maskSelection() const { return myMasks; }
    KXColorSelectionWidget* colorSelection() const { return myColors; }
    KXFotoExplorerWidget* fotoExplorerWidget() const { return myFotoExplorerWidget; }
    KXDesignStyleSelectionWidget* designStyleSelection() const { return myDesignStyles; }
    static const int PHOTOS_TAB = 6;
    static const int CLIPARTS_TAB = 5;
    static const int MASKS_TAB = 2;
    static const int BACKGROUNDS_TAB = 3;
    static const int DESIGN_STYLES_TAB = 11;
    // The photo commands of the photo browser's context menu.
    static const int PHOTO_ACTIONS_GROUP = 20;

public slots:
    void collapseEdgeButtons(bool collapse);
    void componentSelectionClosedByUser();

signals:
    void raised(int tabType);
    void aboutToChangeEdgePanelState();
    void edgePanelStateChanged();
    void closedByUser();

private:
    // The photo browser of the photos tab, handed to the controllers that serve it.
    KXFotoExplorerWidget* createExplorer(QWidget* page, const KXTabWidgetType& type);
    // The template pane of a tab; null for tabs of other content.
    static KXTemplateSelectionController* templateController(int tabType);
    // The colour picker above the backgrounds, wired to their pane.
    KXColorSelectionWidget* createColorSelectionWidget(QWidget* page);

    QPointer<QWidget> myNaviPane;
    KXFotoExplorerWidget* myFotoExplorerWidget = nullptr;
    KXClipartListView* myCliparts = nullptr;
    KXDecorationListView* myMasks = nullptr;
    KXColorSelectionWidget* myColors = nullptr;
    KXDesignStyleSelectionWidget* myDesignStyles = nullptr;
    bool myCollapsed = false;
};
