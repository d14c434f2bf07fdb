#include "KXBookPageLayout.h"

#include <QtMath>

#include <algorithm>

namespace {

const double LANDSCAPE_RATIO = 1.5;
const double PORTRAIT_RATIO = 1.0 / 1.5;
// A second-best arrangement is taken for variety while it fills the page nearly as well.
const double VARIETY_TOLERANCE = 0.35;
// On pages that put one row first, the other rows take this share of its width.
const double FOLLOWING_ROW_SHARE = 0.72;

double ratioOf(bool portrait)
{
    return portrait ? PORTRAIT_RATIO : LANDSCAPE_RATIO;
}

// The photos in rows of as equal counts as the row count allows, the longer
// rows first or last; the photos keep their order from the top left.
QVector<QVector<int>> rowsOf(int count, int rows, bool longerLast)
{
    QVector<int> sizes;
    for (int r = 0; r < rows; ++r)
        sizes << count / rows + (r < count % rows ? 1 : 0);
    if (longerLast)
        std::reverse(sizes.begin(), sizes.end());
    QVector<QVector<int>> lines;
    int next = 0;
    for (int size : sizes) {
        QVector<int> line;
        for (int i = 0; i < size; ++i)
            line << next++;
        lines << line;
    }
    return lines;
}

// Each row as high as its photos' shapes make it when it spans the width;
// answers the height of all rows for a width of 1 and the gap.
double rowWidth(int row, double width, bool firstRowFirst)
{
    return firstRowFirst && row > 0 ? width * FOLLOWING_ROW_SHARE : width;
}

double naturalHeight(const QVector<QVector<int>>& lines, const QVector<bool>& portrait, double width, double gap,
                     bool firstRowFirst = false)
{
    double height = gap * (lines.size() - 1);
    for (int r = 0; r < lines.size(); ++r) {
        double widthPerHeight = 0.0;
        for (int i : lines.at(r))
            widthPerHeight += ratioOf(portrait.at(i));
        height += (rowWidth(r, width, firstRowFirst) - gap * (lines.at(r).size() - 1)) / widthPerHeight;
    }
    return height;
}

// The rows placed in the box, every photo in a frame of its own shape; the
// block is scaled to fit and centred. With firstRowFirst the other rows are
// narrower and lie at the left.
QList<QRectF> place(const QVector<QVector<int>>& lines, const QVector<bool>& portrait, const QRectF& box, double gap,
                    bool firstRowFirst = false)
{
    double width = box.width();
    double height = naturalHeight(lines, portrait, width, gap, firstRowFirst);
    if (height > box.height()) {
        // Narrower until the rows fit the height (the gaps stay as they are).
        double low = 0.0;
        double high = width;
        for (int step = 0; step < 40; ++step) {
            const double middle = (low + high) / 2;
            (naturalHeight(lines, portrait, middle, gap, firstRowFirst) > box.height() ? high : low) = middle;
        }
        width = low;
        height = naturalHeight(lines, portrait, width, gap, firstRowFirst);
    }
    QList<QRectF> cells;
    double top = box.top() + (box.height() - height) / 2;
    const double left = box.left() + (box.width() - width) / 2;
    for (int r = 0; r < lines.size(); ++r) {
        const QVector<int>& line = lines.at(r);
        double widthPerHeight = 0.0;
        for (int i : line)
            widthPerHeight += ratioOf(portrait.at(i));
        const double rowHeight = (rowWidth(r, width, firstRowFirst) - gap * (line.size() - 1)) / widthPerHeight;
        double x = left;
        for (int i : line) {
            const double cellWidth = rowHeight * ratioOf(portrait.at(i));
            cells << QRectF(x, top, cellWidth, rowHeight);
            x += cellWidth + gap;
        }
        top += rowHeight + gap;
    }
    return cells;
}

QList<QRectF> mirrored(const QList<QRectF>& cells, const QRectF& box)
{
    QList<QRectF> result;
    for (const QRectF& cell : cells)
        result << QRectF(box.left() + box.right() - cell.right(), cell.top(), cell.width(), cell.height());
    return result;
}

}

QList<QRectF> KXBookPageLayout::layoutFor(const QVector<bool>& portrait, const QSizeF& pageSize, double margin,
                                          double spacing, int pageNumber)
{
    const int count = portrait.size();
    if (count < 1 || pageSize.isEmpty())
        return QList<QRectF>();
    const double shorter = qMin(pageSize.width(), pageSize.height());
    const double gap = shorter * spacing;
    const QRectF box(shorter * margin, shorter * margin, pageSize.width() - 2 * shorter * margin,
                     pageSize.height() - 2 * shorter * margin);
    const int variant = qAbs(pageNumber);
    if (count == 1) {
        // A single photo fills the page on every other page, else keeps its shape.
        return variant % 2 ? QList<QRectF>{box} : place({{0}}, portrait, box, gap);
    }
    // The row counts, best filling the page first.
    struct Arrangement
    {
        int rows;
        double misfit;
    };
    QVector<Arrangement> arrangements;
    for (int rows = 1; rows <= count; ++rows) {
        const double height = naturalHeight(rowsOf(count, rows, false), portrait, box.width(), gap);
        arrangements << Arrangement{rows, qAbs(qLn(height / box.height()))};
    }
    std::stable_sort(arrangements.begin(), arrangements.end(),
                     [](const Arrangement& a, const Arrangement& b) { return a.misfit < b.misfit; });
    int rows = arrangements.first().rows;
    if (variant % 3 == 1 && arrangements.size() > 1
        && arrangements.at(1).misfit < arrangements.first().misfit + VARIETY_TOLERANCE)
        rows = arrangements.at(1).rows;
    const bool firstRowFirst = rows > 1 && variant % 3 == 2;
    const QList<QRectF> cells = place(rowsOf(count, rows, variant % 2 == 1), portrait, box, gap, firstRowFirst);
    return variant % 4 >= 2 ? mirrored(cells, box) : cells;
}
