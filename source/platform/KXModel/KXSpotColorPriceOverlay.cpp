/*
 * Wraps one label in an overlay frame; text() returns the whole translated sentence, not the bare
 * price that was given to setText.
 */
#include "KXSpotColorPriceOverlay.h"

#include <QLabel>

KXSpotColorPriceOverlay::KXSpotColorPriceOverlay(QWidget* parent)
    : KXOverlayFrame(parent), myLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("SpotColorPriceOverlay"));
    setContentWidget(myLabel);
}

void KXSpotColorPriceOverlay::setText(const QString& text)
{
    myLabel->setText(tr("Aufpreis Schmuckfarbe: %1").arg(text));
}

QString KXSpotColorPriceOverlay::text() const
{
    return myLabel->text();
}
