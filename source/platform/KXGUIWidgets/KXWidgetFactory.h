#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

// Small controls that several panels build the same way.
class KXWidgetFactory
{
public:
    // A checkable chain-link button: on means that the settings it links
    // are kept equal.
    static QAbstractButton* createLockWidget(QWidget* parent, bool locked, const QString& toolTip);
};
