/*
 * Works out label widths from the button's current size hint: the widest text line is subtracted
 * from it, and what remains is the fixed part that any other line breaking also needs.
 */
#include "KXButtonLabelLines.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace {
int widestTextLine(const QString& text, const QFontMetrics& metrics)
{
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}
}

// A hint of 120 with a widest line of 100 gives 20. The hint must belong to the text the button
// holds at this moment, or the difference is wrong.
int KXButtonLabelLines::padding(const QAbstractButton* button, int shownWidth)
{
    return shownWidth - widestTextLine(button->text(), button->fontMetrics());
}

int KXButtonLabelLines::oneLineWidth(const QAbstractButton* button, int shownWidth) const
{
    return padding(button, shownWidth) + button->fontMetrics().horizontalAdvance(myLabel);
}

int KXButtonLabelLines::widestWordWidth(const QAbstractButton* button, int shownWidth) const
{
    const QString everyWordALine = QString(myLabel).replace(QLatin1Char(' '), QLatin1Char('\n'));
    return padding(button, shownWidth) + widestTextLine(everyWordALine, button->fontMetrics());
}

QString KXButtonLabelLines::linesFor(const QAbstractButton* button, int shownWidth) const
{
    return breakIntoLines(myLabel, button->fontMetrics(), button->width() - padding(button, shownWidth));
}

QString KXButtonLabelLines::breakIntoLines(const QString& label, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : label.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // With words 40, 30 and 50 wide, spaces of 5 and a width of 80, the first two share a line
        // (75) and the third starts a new one (130 would not fit).
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}
