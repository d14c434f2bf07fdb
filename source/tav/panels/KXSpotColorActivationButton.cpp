/*
 * A checkable button whose caption names the spot colour, or shows the bare word while the colour
 * is invalid.
 */
#include "KXSpotColorActivationButton.h"

KXSpotColorActivationButton::KXSpotColorActivationButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    setSpotColor(KXSpotColor());
}

void KXSpotColorActivationButton::setSpotColor(const KXSpotColor& color)
{
    mySpotColor = color;
    setText(color.isValid() ? tr("Schmuckfarbe %1").arg(color.name()) : tr("Schmuckfarbe"));
}
