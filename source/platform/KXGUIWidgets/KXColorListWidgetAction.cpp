/*
 * Builds a row of colour buttons for each container that asks the action for a widget, and reports
 * a click on any of them through one signal of the action.
 */
#include "KXColorListWidgetAction.h"

#include <QHBoxLayout>
#include <QToolButton>

KXColorListWidgetAction::KXColorListWidgetAction(QObject* parent, const QList<QColor>& colors, bool withNoColor)
    : QWidgetAction(parent), myColors(colors), myWithNoColor(withNoColor)
{
}

QWidget* KXColorListWidgetAction::createWidget(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QList<QColor> shown = myColors;
    // The invalid QColor stands for no colour: it comes first, gets no style sheet, and is what
    // the signal carries when its button is clicked.
    if (myWithNoColor)
        shown.prepend(QColor());
    for (const QColor& color : shown) {
        auto* button = new QToolButton(row);
        button->setStyleSheet(color.isValid() ? QStringLiteral("background-color: %1;").arg(color.name()) : QString());
        button->setToolTip(color.isValid() ? color.name() : QStringLiteral("Keine Farbe"));
        connect(button, &QToolButton::clicked, this, [this, color] { emit selectedColorChanged(color); });
        layout->addWidget(button);
    }
    return row;
}
