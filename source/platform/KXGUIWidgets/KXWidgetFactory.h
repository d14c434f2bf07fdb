#pragma once

#include <QString>

class QAbstractButton;
class QColor;
class QWidget;

// Small controls that several panels build the same way.
class KXWidgetFactory
{
public:
    // A checkable chain-link button: on means that the settings it links
    // are kept equal.
    static QAbstractButton* createLockWidget(QWidget* parent, bool locked, const QString& toolTip);
    // A flat button with a left arrow that leads back to the page before,
    // drawn in the highlight colour.
    static QAbstractButton* createBackButton(QWidget* parent, const QColor& highlight, const QString& text);
};
