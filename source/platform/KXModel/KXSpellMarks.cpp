/*
 * Works in two separate steps: underlines finds the misspelled words and turns them into lines,
 * paint draws such lines. The words come from Unicode word boundaries in each text block, and the
 * caller's check judges them. The lines are a snapshot of the layout, so they have to be computed
 * again once the text or its line breaks change.
 */
#include "KXSpellMarks.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {
// Underlines of the characters [start, end) of a block, one per text line.
void underlineRange(const QTextBlock& block, int start, int end, QList<QLineF>* lines)
{
    const QTextLayout* layout = block.layout();
    // Text lines are placed relative to their block's layout; adding its position gives document
    // coordinates.
    const QPointF origin = layout->position();
    for (int index = 0; index < layout->lineCount(); ++index) {
        const QTextLine line = layout->lineAt(index);
        // Cuts the range to this text line: characters 8 to 14 over lines that break at 10 give 8
        // to 10 here and 10 to 14 on the next.
        const int from = qMax(start, line.textStart());
        const int to = qMin(end, line.textStart() + line.textLength());
        if (from >= to)
            continue;
        const qreal y = origin.y() + line.y() + line.ascent() + line.descent() / 2;
        lines->append(QLineF(origin.x() + line.cursorToX(from), y, origin.x() + line.cursorToX(to), y));
    }
}
} // namespace

QList<QLineF> KXSpellMarks::underlines(const QTextDocument& document, const WordCheck& isCorrect)
{
    QList<QLineF> lines;
    // Lays the text out if nothing has yet, so its lines are known.
    document.size();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
        int start = 0;
        while (start < text.size()) {
            words.setPosition(start);
            const int end = words.toNextBoundary();
            // The finder answers -1 when there is no further boundary; without this exit the loop
            // would not advance.
            if (end <= start)
                break;
            const QString word = text.mid(start, end - start);
            // Only words of letters are checked: numbers, blanks and
            // punctuation are no words to a dictionary.
            if (word.at(0).isLetter() && !isCorrect(word))
                underlineRange(block, start, end, &lines);
            start = end;
        }
    }
    return lines;
}

void KXSpellMarks::paint(QPainter& painter, const QList<QLineF>& lines)
{
    if (lines.isEmpty())
        return;
    // The root of the determinant is the mean scale of both axes. At scale 4 a step is 0.5 units,
    // again two device pixels.
    const qreal scale = std::sqrt(std::abs(painter.transform().determinant()));
    const qreal step = scale > 0 ? 2.0 / scale : 2.0;
    QPen pen(QColor(0xd0, 0x10, 0x10), 1);
    pen.setCosmetic(true);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QLineF& line : lines) {
        QPainterPath wave(line.p1());
        bool up = true;
        // The last point is pulled back to the line's end. With step 2, a line from 0 to 5.5 ends
        // at 5.5, one from 0 to 5 at 4.
        for (qreal x = line.x1() + step; x < line.x2() + step / 2; x += step, up = !up)
            wave.lineTo(qMin(x, line.x2()), line.y1() + (up ? -step / 2 : step / 2));
        painter.drawPath(wave);
    }
    painter.restore();
}
