#pragma once

#include "KXTabWidgetType.h"

#include <QTabWidget>

// A tab widget whose tabs are addressed by their tab type. Its navigation
// can leave room above the tabs (top margin) and below the navigation
// buttons (for an information panel).
class KXOutlookTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit KXOutlookTabWidget(QWidget* parent = nullptr) : QTabWidget(parent) {}

    void addTypedTab(const KXTabWidgetType& type, QWidget* page, const QString& title);
    // -1 when no tab has that type.
    int indexOfTabWidgetType(const KXTabWidgetType& type) const;
    KXTabWidgetType currentTabWidgetType() const;
    void raiseTab(const KXTabWidgetType& type);
    void setTabEnabled(const KXTabWidgetType& type, bool enabled);
    void setTabVisible(const KXTabWidgetType& type, bool visible);
    // False for a type without tab.
    bool isTabEnabled(const KXTabWidgetType& type) const;
    bool isTabVisible(const KXTabWidgetType& type) const;

    void adjustNavigationButtons(int infoWidgetHeight);
    int navigationButtonsOffset() const { return myNavigationOffset; }
    void setTopMargin(int margin);
    int topMargin() const { return myTopMargin; }

private:
    int myNavigationOffset = 0;
    int myTopMargin = 0;
};
