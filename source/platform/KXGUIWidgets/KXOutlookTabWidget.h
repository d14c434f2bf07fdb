#pragma once

#include "KXTabWidgetType.h"

#include <QTabWidget>

class KXNavigationPaneEdged;

// A tab widget whose tabs are addressed by their tab type and raised
// through a navigation pane of buttons, which the owner may place
// elsewhere. Its navigation can leave room above the tabs (top margin)
// and below the navigation buttons (for an information panel).
class KXOutlookTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    // Without a pane the widget makes its own.
    explicit KXOutlookTabWidget(QWidget* parent = nullptr, KXNavigationPaneEdged* thePane = nullptr);

    KXNavigationPaneEdged* navigationPane() const { return myPane; }
    // A new empty page with its navigation button; an empty title takes the
    // tab type's header title.
    QWidget* createItem(const KXTabWidgetType& type, const QString& title);
    void addTypedTab(const KXTabWidgetType& type, QWidget* page, const QString& title);
    // -1 when no tab has that type.
    int indexOfTabWidgetType(const KXTabWidgetType& type) const;
    KXTabWidgetType currentTabWidgetType() const;
    using QWidget::raise;
    // Raises the tab and tells so, also when it was raised already.
    void raise(const KXTabWidgetType& type);
    void raiseTab(const KXTabWidgetType& type) { raise(type); }
    void setTabEnabled(const KXTabWidgetType& type, bool enabled);
    // True when the tab's visibility changed.
    bool setTabVisible(const KXTabWidgetType& type, bool visible);
    // False for a type without tab.
    bool isTabEnabled(const KXTabWidgetType& type) const;
    bool isTabVisible(const KXTabWidgetType& type) const;

    void adjustNavigationButtons(int infoWidgetHeight);
    int navigationButtonsOffset() const { return myNavigationOffset; }
    void setTopMargin(int margin);
    int topMargin() const { return myTopMargin; }

signals:
    void raised(KXTabWidgetType theTabType);
    void aboutToChangeTab(KXTabWidgetType theTabType);
    void componentSelectionClosedByUser();

private:
    KXNavigationPaneEdged* myPane;
    bool myRaising = false;
    int myNavigationOffset = 0;
    int myTopMargin = 0;
};
