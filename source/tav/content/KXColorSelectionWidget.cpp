/*
 * Paints a grid of hue and fading cells and reports the chosen one as a KXMultiColorConfig. Clicks
 * and enableColorSelection() emit configSelected, while setConfig() only moves the mark.
 */
#include "KXColorSelectionWidget.h"

#include <QMouseEvent>
#include <QPainter>

KXColorSelectionWidget::KXColorSelectionWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("colorSelectionWidget"));
    setMinimumSize(108, 60);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

// Rows fade: saturation 250, 200, 100.
QColor KXColorSelectionWidget::cellColor(int column, int row)
{
    // Column 11 gives hue 330, still below the limit of 360. A fourth row would give saturation
    // 300 - 400 = -100, which is no valid colour.
    return QColor::fromHsv(30 * column, 300 - 50 * (1 << row), 250, 255);
}

void KXColorSelectionWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width() / COLUMNS;
    const int h = height() / ROWS;
    for (int c = 0; c < COLUMNS; ++c) {
        for (int r = 0; r < ROWS; ++r) {
            const QColor color = cellColor(c, r);
            painter.setPen(color);
            painter.setBrush(color);
            painter.drawRect(QRect(QPoint(c * w, r * h), QPoint(c * w + w - 1, r * h + h - 1)));
        }
    }
    if (myColumn < 0 || myRow < 0)
        return;
    // Drawn after all cells so that no neighbour paints over it. With w = 9 the rectangle is 8
    // wide and the pen adds one pixel, so the frame fills the cell exactly.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(myColumn * w, myRow * h), QPoint(myColumn * w + w - 2, myRow * h + h - 2)));
}

void KXColorSelectionWidget::mousePressEvent(QMouseEvent* event)
{
    // At least 1, so that a very small widget causes no division by zero.
    const int w = qMax(1, width() / COLUMNS);
    const int h = qMax(1, height() / ROWS);
    const QPoint at = event->localPos().toPoint();
    // Integer division leaves a strip at the right: at width 115 a cell is 9 wide, and x = 112
    // gives 12, which is held at column 11.
    myColumn = qMin(at.x() / w, COLUMNS - 1);
    myRow = qMin(at.y() / h, ROWS - 1);
    emit configSelected(KXMultiColorConfig(30 * myColumn, myRow, false));
    update();
}

void KXColorSelectionWidget::setConfig(const KXMultiColorConfig& theConfig)
{
    myRow = theConfig.fading();
    // A hue above 29 is in degrees, so 120 becomes column 4; a smaller one is taken as the column
    // itself, and -1 stays -1, which paints no mark.
    myColumn = theConfig.hue() > 29 ? theConfig.hue() / 30 : theConfig.hue();
    update();
}

void KXColorSelectionWidget::enableColorSelection(bool theStatus)
{
    setVisible(theStatus);
    // Falls back to the first cell, so that showing the picker reports a real colour. Hiding
    // reports -1 but keeps the cell for the next time.
    if (myColumn == -1 && myRow == -1) {
        myColumn = 0;
        myRow = 0;
    }
    emit configSelected(theStatus ? KXMultiColorConfig(30 * myColumn, myRow, false) : KXMultiColorConfig(-1, -1, false));
}
