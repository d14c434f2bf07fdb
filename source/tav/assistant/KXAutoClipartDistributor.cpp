/*
 * Lays cliparts out on a page in a grid and puts a label with element id and file name at the foot
 * of each cell. run() takes the grid from the number of cliparts and the page's orientation, then
 * cuts the usable area into equal cells. distribute() fills these row by row, creating the clipart
 * area and then the text area through macros.
 */
#include "KXAutoClipartDistributor.h"

#include "KXDecorationClipart.h"
#include "KXMacroCreateAndFillClipartArea.h"
#include "KXMacroCreateAndFillTextArea.h"
#include "KXModel.h"
#include "KXPage.h"

#include <QtMath>

KXAutoClipartDistributor::KXAutoClipartDistributor(KXAbstractDecorationList cliparts, KXPage* page)
    : myCliparts(std::move(cliparts)), myTargetPage(page)
{
}

void KXAutoClipartDistributor::run() const
{
    // Besides guarding the page pointer, this keeps the divisions below valid: with at least one
    // clipart, neither grid count is 0.
    if (myCliparts.isEmpty() || !myTargetPage)
        return;
    const QPoint grid = calcRowsAndCols();
    const QSizeF usable = myTargetPage->usableSize();
    // Cells are whole units; what the division leaves over stays free at the right and bottom.
    const QSize cell(int(usable.width()) / grid.x(), int(usable.height()) / grid.y());
    distribute(grid, cell);
}

QPoint KXAutoClipartDistributor::calcRowsAndCols() const
{
    const int n = myCliparts.size();
    const int orientation = myTargetPage ? myTargetPage->article().orientation() : 0;
    int columns = 0;
    int rows = 0;
    switch (orientation) {
    // Three rows to two columns: 6 cliparts give 2 columns and 3 rows. The following cases use
    // 2:3, 3:1 and 1:3.
    case 1:
        columns = qCeil(qSqrt(2.0 * n / 3.0));
        rows = 3 * columns / 2;
        break;
    case 2:
        rows = qCeil(qSqrt(2.0 * n / 3.0));
        columns = 3 * rows / 2;
        break;
    case 8:
        columns = qCeil(qSqrt(n / 3.0));
        rows = 3 * columns;
        break;
    case 16:
        rows = qCeil(qSqrt(n / 3.0));
        columns = 3 * rows;
        break;
    default:
        columns = qCeil(qSqrt(double(n)));
        rows = columns;
        break;
    }
    // Drops a column that is not needed, then a row, testing the rows with the reduced columns. In
    // the square case 5 cliparts start at 3 by 3 and end at 2 columns and 3 rows.
    if ((columns - 1) * rows >= n)
        --columns;
    if ((rows - 1) * columns >= n)
        --rows;
    // x carries the columns and y the rows, whatever the order in the method's name.
    return QPoint(columns, rows);
}

void KXAutoClipartDistributor::distribute(QPoint grid, QSize cell) const
{
    if (grid.y() <= 0)
        return;
    int next = 0;
    for (int row = 0; row < grid.y(); ++row) {
        for (int column = 0; column < grid.x() && next < myCliparts.size(); ++column) {
            // The index moves on before the type is known, so a decoration that is no clipart
            // leaves its cell empty.
            auto* clipart = dynamic_cast<KXDecorationClipart*>(myCliparts.at(next++));
            if (!clipart)
                continue;
            KXMacroCreateAndFillClipartArea(position(row, column, cell, clipart->aspectRatio()), clipart, 0).execute();
            const KXPhotoFunPosition label = textPosition(row, column, cell);
            const QString text = clipart->designElementID().toString() + QLatin1Char(' ') + fixName(clipart->fileName());
            KXMacroCreateAndFillTextArea(label, text, Qt::black, Qt::AlignCenter, fontSizeFor(label)).execute();
        }
    }
}

KXPhotoFunPosition KXAutoClipartDistributor::position(int row, int column, QSize cell, double ratio) const
{
    // About four fifths of the cell, the fifth taken in whole units.
    const QSizeF available(qRound(4.0 * cell.width()) / 5, qRound(4.0 * cell.height()) / 5);
    // The ratio is height by width. In a cell of 200 by 100, 160 by 80 is available, and a ratio
    // of 1 gives 80 by 80.
    const QSizeF size = QSizeF(100, 100 * ratio).scaled(available, Qt::KeepAspectRatio);
    const QPointF topLeft(column * cell.width() + cell.width() / 10, row * cell.height() + cell.height() / 10);
    return KXPhotoFunPosition(myTargetPage, QRectF(topLeft, size), 0);
}

// As wide as the cell, starting a tenth into it: it reaches a tenth into the next cell.
KXPhotoFunPosition KXAutoClipartDistributor::textPosition(int row, int column, QSize cell) const
{
    // In a cell 100 high the label starts at 90, where the tallest clipart ends.
    const QPointF topLeft(column * cell.width() + cell.width() / 10, row * cell.height() + 9 * (cell.height() / 10));
    return KXPhotoFunPosition(myTargetPage, QRectF(topLeft, QSizeF(cell.width(), cell.height() / 10)), 0);
}

int KXAutoClipartDistributor::fontSizeFor(const KXPhotoFunPosition& label)
{
    // An eighth of the label's height, cut to a whole number: 20 gives 2.
    return int(label.rect().height() * 0.125);
}

QString KXAutoClipartDistributor::fixName(QString name) const
{
    // "clipart_123.svg" becomes "123"; both parts are removed wherever they occur in the name.
    return name.remove(QStringLiteral("clipart_")).remove(QStringLiteral(".svg"));
}
