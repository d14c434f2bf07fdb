#pragma once

#include "KXActionType.h"
#include "KXRange.h"
#include <QString>

class KXLineEdit;
class KXWizard;
class QAbstractButton;
class QColor;
class QWidget;
class QObject;
class QToolBar;

// Small controls that several panels build the same way.
class KXWidgetFactory
{
public:
    // The tool bar of a content tab, added to the row's layout: the actions
    // of the group at the positions of the range (from 1, separators
    // counted), the first theCount of them as buttons and the others in a
    // menu button.
    static QToolBar* createToolBar(QWidget* theRow, QObject* theTarget, KXActionTypeGroup theGroup,
                                   const KXIntRange& theRange, int theCount);

    // A checkable chain-link button: on means that the settings it links
    // are kept equal.
    static QAbstractButton* createLockWidget(QWidget* parent, bool locked, const QString& toolTip);
    // A flat button with a left arrow that leads back to the page before,
    // drawn in the highlight colour.
    static QAbstractButton* createBackButton(QWidget* parent, const QColor& highlight, const QString& text);
    // A line edit of a wizard page, named for GUI tests. kind picks its look
    // in the style sheets (property "lineeditkind"); without a parent it
    // goes under the wizard.
    static KXLineEdit* createLineEdit(int kind, QWidget* parent, const QString& name, KXWizard* wizard);
};
