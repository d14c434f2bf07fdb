/*
 * Keeps one colour in step across the buttons made for the containers the action is placed in. A
 * choice in one button comes back through chooseColor(), which updates them all and then announces
 * the colour.
 */
#include "KXColorSelectionAction.h"

#include "KXColorSelectionButton.h"

KXColorSelectionAction::KXColorSelectionAction(QObject* parent, bool withTransparent)
    : QWidgetAction(parent), myWithTransparent(withTransparent)
{
}

void KXColorSelectionAction::setColor(const QColor& color)
{
    myColor = color;
    for (QWidget* widget : createdWidgets()) {
        if (auto* button = qobject_cast<KXColorSelectionButton*>(widget))
            button->setColor(color);
    }
}

void KXColorSelectionAction::chooseColor(const QColor& color)
{
    setColor(color);
    emit colorSelected(color);
}

QWidget* KXColorSelectionAction::createWidget(QWidget* parent)
{
    auto* button = new KXColorSelectionButton(parent, myWithTransparent);
    // setColor() reaches only buttons that already exist, so a new one must be given the current
    // colour here.
    button->setColor(myColor);
    button->setToolTip(toolTip());
    button->setEnabled(isEnabled());
    connect(button, &KXColorSelectionButton::colorButtonTriggered, this, &KXColorSelectionAction::chooseColor);
    return button;
}
