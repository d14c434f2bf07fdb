#pragma once

#include "KXTabWidgetType.h"

#include <QMap>
#include <QWidget>

class QButtonGroup;
class QToolButton;
class QVBoxLayout;

// The column of tab buttons at the left edge of the left dock: one
// checkable button per tab, the raised tab's checked.
class KXNavigationPaneEdged : public QWidget
{
    Q_OBJECT

public:
    explicit KXNavigationPaneEdged(QWidget* parent = nullptr);
    void addButton(const KXTabWidgetType& theType);
    // Null for a type without button.
    QToolButton* button(const KXTabWidgetType& theType) const { return myButtons.value(theType.value()); }
    void setButtonVisible(const KXTabWidgetType& theType, bool visible);
    void setButtonEnabled(const KXTabWidgetType& theType, bool enabled);
    void setChecked(const KXTabWidgetType& theType);
    // Room below the buttons for an information panel.
    void setBottomMargin(int margin);

public slots:
    void setAllToUnchecked();

signals:
    void clicked(const KXTabWidgetType& theType);

private:
    QVBoxLayout* myLayout;
    QButtonGroup* myGroup;
    QMap<int, QToolButton*> myButtons;
};
