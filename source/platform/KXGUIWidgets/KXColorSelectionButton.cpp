/*
 * Paints the current colour as the button's icon and, on a click, runs a colour dialog whose
 * result replaces it. Setting a colour only repaints; a choice goes through chooseColor(), which
 * also emits both signals.
 */
#include "KXColorSelectionButton.h"

#include "KXRequest.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

KXColorSelectionButton::KXColorSelectionButton(QWidget* parent, bool withTransparent)
    : QToolButton(parent), myAllowAlpha(withTransparent), myAllowTransparent(withTransparent)
{
    setColor(Qt::black);
    connect(this, &QToolButton::clicked, this, &KXColorSelectionButton::askForColor);
}

void KXColorSelectionButton::setColor(const QColor& color)
{
    myColor = color;
    QPixmap swatch(24, 16);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    // An invalid or fully transparent colour shows as a diagonal line on white; a partly
    // transparent one is blended with the white below it.
    if (color.isValid() && color.alpha() > 0)
        painter.fillRect(swatch.rect(), color);
    else
        painter.drawLine(0, swatch.height() - 1, swatch.width() - 1, 0);
    painter.setPen(Qt::gray);
    // The outline of drawRect() reaches one pixel further than the rectangle's size, so 24 x 16 is
    // cut to 23 x 15 to keep the right and bottom edges inside.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
}

void KXColorSelectionButton::chooseColor(const QColor& color)
{
    setColor(color);
    emit colorChanged(color);
    emit colorButtonTriggered(color);
}

void KXColorSelectionButton::askForColor()
{
    QColorDialog dialog(myColor.isValid() ? myColor : QColor(Qt::black), this);
    dialog.setObjectName(QStringLiteral("colorSelectionDialog"));
    dialog.setWindowTitle(tr("Farbe wählen"));
    dialog.setOption(QColorDialog::ShowAlphaChannel, myAllowAlpha);
    if (!KXRequest::execDialog(&dialog))
        return;
    const QColor chosen = dialog.selectedColor();
    if (!myAllowTransparent && chosen.alpha() == 0)
        return;
    chooseColor(chosen);
}
