/*
 * Lays out and paints one month, either as a grid of eight rows or as a single line of days; the
 * column header bit of the appearance decides which. The cell geometry is worked out in one place,
 * which both painting and finding the day under a point use, so a click meets what was drawn.
 * Painting first settles colours, headers and font, then branches by layout. Holiday marks come
 * from one shared look-up, which has to be set before marks are asked for.
 */
#include "KXCalendariumMonthPainter.h"

#include "KXCalendariumColorSchema.h"
#include "KXCalendariumHolidayConfig.h"

#include <QCalendar>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QStringList>

namespace {
// Month names come from Qt's Gregorian calendar, which Qt 5.15 makes on its
// first use and shows to other threads before it is fully built: a thread
// that asks for a month name meanwhile calls a pure virtual function, and
// the program aborts. Months are painted on pool threads beside the GUI
// thread, so the calendar is made while this library loads, before any
// thread is started.
[[maybe_unused]] const QCalendar theGregorianCalendarMadeAtLoad;

// Monday comes first, so a day's header is at dayOfWeek() - 1. Keep seven names: the painter fills
// missing headers from here by index.
const QStringList DEFAULT_HEADERS = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                     QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                     QStringLiteral("So")};
// A grid: the title, the column headers and up to six weeks.
const int GRID_ROWS = 8;
// A line: the title takes this share of the width on the left.
const qreal LINE_TITLE_SHARE = 0.16;

KXCalendariumMonthPainter::HolidayMarks& holidayLookUp()
{
    static KXCalendariumMonthPainter::HolidayMarks lookUp;
    return lookUp;
}

// An own entry: a ring around the day's number and, in a grid cell, the
// entry's text in small print along the cell's foot.
void paintEntry(QPainter& painter, const QRectF& cell, const QString& text, const QColor& accent, const QFont& font,
                bool withText)
{
    // In a grid the ring leaves a foot for the text. A cell of 100 by 40 gets a ring of 24.8,
    // which leaves 7.6 below it for print about 6 pixels high. A line shows no text, so its ring
    // may fill 0.9 of the shorter side.
    const qreal side = qMin(cell.width(), cell.height()) * (withText ? 0.62 : 0.9);
    const QRectF ring(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(accent, qMax(1.0, side * 0.07)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    if (withText && !text.isEmpty()) {
        QFont small = font;
        small.setPixelSize(qMax(1, int(cell.height() * 0.15)));
        painter.setFont(small);
        const QRectF foot(cell.left() + 2, ring.bottom(), cell.width() - 4, cell.bottom() - ring.bottom());
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignTop,
                         QFontMetrics(small).elidedText(text, Qt::ElideRight, int(foot.width())));
    }
    painter.restore();
}

QDate firstOf(const QDate& month)
{
    // An invalid month has year and month 0, which gives an invalid date again; callers test the
    // result rather than the month.
    return QDate(month.year(), month.month(), 1);
}

bool showsWeeks(const KXCalendariumAppearance& appearance, bool showWeeks)
{
    return showWeeks || appearance.showsCalendarWeek();
}

// The part of a line that holds the days, right of the title.
QRectF lineDays(const QRectF& rect)
{
    const qreal title = rect.width() * LINE_TITLE_SHARE;
    return QRectF(rect.left() + title, rect.top(), rect.width() - title, rect.height());
}
}

QColor KXCalendariumMonthPainter::accentColor(const QString& schemaName)
{
    if (schemaName == QStringLiteral("Blau"))
        return QColor(0x00, 0x40, 0x6c);
    if (schemaName == QStringLiteral("Grün"))
        return QColor(0x3d, 0x7a, 0x2a);
    if (schemaName == QStringLiteral("Rot"))
        return QColor(0xc0, 0x1e, 0x1e);
    if (schemaName == QStringLiteral("Grau"))
        return QColor(0x70, 0x70, 0x70);
    return QColor(0x8b, 0x10, 0x10);
}

QColor KXCalendariumMonthPainter::plainDayColor()
{
    return QColor(0x20, 0x20, 0x20);
}

void KXCalendariumMonthPainter::setHolidayMarks(const HolidayMarks& marks)
{
    holidayLookUp() = marks;
}

KXCalendariumMonthPainter::DayMarks KXCalendariumMonthPainter::holidayMarks(const KXCalendariumHolidayConfig& config)
{
    // Both the look-up and the settings are copied into the returned function, so it outlives the
    // caller's config and a later setHolidayMarks does not change it. Without a look-up it is an
    // empty function, which paint reads as no marks.
    const HolidayMarks lookUp = holidayLookUp();
    if (!lookUp)
        return DayMarks();
    return [lookUp, config](const QDate& day) { return lookUp(config, day); };
}

QString KXCalendariumMonthPainter::monthTitle(const QDate& month, const QString& language)
{
    if (!month.isValid())
        return QString();
    // An empty language code falls back to German.
    const QLocale locale(language.isEmpty() ? QStringLiteral("de") : language);
    return QStringLiteral("%1 %2").arg(locale.standaloneMonthName(month.month(), QLocale::LongFormat)).arg(month.year());
}

QRectF KXCalendariumMonthPainter::dayCell(const KXCalendariumAppearance& appearance, const QDate& month,
                                          const QDate& day, bool showWeeks, const QRectF& rect)
{
    const QDate first = firstOf(month);
    if (!day.isValid() || !first.isValid() || day.year() != first.year() || day.month() != first.month())
        return QRectF();
    const int index = day.day() - 1;
    if (!appearance.hasColumnHeaders()) {
        // The number stands in the upper half, the weekday below it.
        const QRectF days = lineDays(rect);
        // The days share what the title leaves. In a width of 1000 the title takes 160, so each
        // day of a 30-day month is 28 wide and the 10th starts at 412.
        const qreal cell = days.width() / first.daysInMonth();
        return QRectF(days.left() + index * cell, days.top(), cell, days.height() / 2);
    }
    const int columns = showsWeeks(appearance, showWeeks) ? 8 : 7;
    const int offset = columns - 7;
    const qreal cellWidth = rect.width() / columns;
    const qreal cellHeight = rect.height() / GRID_ROWS;
    // Lead counts the empty cells before the 1st in a week that starts on Monday. January 2027
    // starts on a Friday, so lead is 4; the 10th has index 9, and 13 gives row 1 + 2 = 3 and
    // column 6, Sunday. The two added rows are title and headers. The largest sum, 6 + 30, lands
    // in row 7, the last of the eight.
    const int lead = first.dayOfWeek() - 1;
    const int row = (lead + index) / 7 + 2;
    const int column = (lead + index) % 7;
    return QRectF(rect.left() + (column + offset) * cellWidth, rect.top() + row * cellHeight, cellWidth, cellHeight);
}

QDate KXCalendariumMonthPainter::dayAt(const KXCalendariumAppearance& appearance, const QDate& month, bool showWeeks,
                                       const QRectF& rect, const QPointF& point)
{
    const QDate first = firstOf(month);
    if (!first.isValid() || !rect.contains(point))
        return QDate();
    // Asking dayCell for each day keeps the hit areas equal to the painted cells, provided
    // showWeeks, rect and appearance are those given to paint. Title, headers, week numbers and
    // empty cells match no day.
    for (int d = 0; d < first.daysInMonth(); ++d) {
        const QDate day = first.addDays(d);
        QRectF cell = dayCell(appearance, first, day, showWeeks, rect);
        // In a line dayCell covers only the upper half; doubling it takes in the weekday below.
        if (!appearance.hasColumnHeaders())
            cell.setHeight(cell.height() * 2);
        if (cell.contains(point))
            return day;
    }
    return QDate();
}

void KXCalendariumMonthPainter::paint(QPainter& painter, const KXCalendariumAppearance& appearance, const QDate& month,
                                      bool showWeeks, const QRectF& rect, const DayMarks& marks,
                                      const QString& language, const Entries& entries)
{
    // The appearance holds the scheme as text with its two switches, so "Blau|01" has to be parsed
    // before the name can choose the accent.
    const KXCalendariumColorSchema schema = KXCalendariumColorSchema::fromString(appearance.colorSchema());
    const QColor accent = accentColor(schema.name());
    const bool weeks = showsWeeks(appearance, showWeeks);
    const QDate first = firstOf(month);
    if (!first.isValid())
        return;
    QStringList headers = appearance.columnHeadersList();
    // A short list is completed from its own length on: two given headers are followed by "Mi" to
    // "So". Names past the seventh are not drawn.
    for (int i = headers.size(); i < 7; ++i)
        headers << DEFAULT_HEADERS.at(i);

    painter.save();
    // Intersecting keeps a clip the caller has already set. The save before it needs a restore on
    // both ways out, the early return of the line layout included.
    painter.setClipRect(rect, Qt::IntersectClip);
    // A design's grid lies on the design's ground and writes in its colour.
    if (appearance.backgroundColor().isValid())
        painter.fillRect(rect, appearance.backgroundColor());
    const QColor plain = appearance.textColor().isValid() ? appearance.textColor() : plainDayColor();
    QFont font(appearance.fontSettings().isEmpty() ? QStringLiteral("DejaVu Sans") : appearance.fontSettings());
    // The marks are bits and may be combined. Sundays and public holidays are tested first, so a
    // day marked 3 takes the full accent where the scheme colours holidays like Sundays, not the
    // lighter school holiday tone.
    const auto dayColor = [&](const QDate& day) {
        const int mark = marks ? marks(day) : NoMark;
        if (day.dayOfWeek() == 7 || ((mark & PublicHoliday) && schema.holidaysLikeSundays()))
            return accent;
        if ((day.dayOfWeek() == 6 || (mark & SchoolHoliday)) && schema.vacationsLikeSaturdays())
            return accent.lighter(140);
        return plain;
    };
    const QString title = monthTitle(first, language);
    // The month's name in the design's writing where it has one.
    const QColor titleColor = appearance.textColor().isValid() ? appearance.textColor() : accent;

    if (!appearance.hasColumnHeaders()) {
        // The month's name above its year on the left, then one line of days
        // with their weekday below.
        const QRectF titleRect(rect.left(), rect.top(), rect.width() * LINE_TITLE_SHARE, rect.height());
        QFont titleFont = font;
        titleFont.setBold(true);
        // The size follows the tighter of width and height. The lower bound of 1 matters in tiny
        // previews, since Qt takes only pixel sizes above zero.
        titleFont.setPixelSize(qMax(1, int(qMin(titleRect.width() / 7, titleRect.height() * 0.3))));
        painter.setFont(titleFont);
        painter.setPen(titleColor);
        painter.drawText(titleRect, Qt::AlignCenter,
                         title.section(QLatin1Char(' '), 0, 0) + QLatin1Char('\n') + QString::number(first.year()));
        const QRectF days = lineDays(rect);
        const qreal cell = days.width() / first.daysInMonth();
        font.setPixelSize(qMax(1, int(qMin(cell * 0.55, days.height() * 0.4))));
        painter.setFont(font);
        for (int d = 0; d < first.daysInMonth(); ++d) {
            const QDate day = first.addDays(d);
            // The number's cell is the upper half of the line; moving it down by its own height
            // gives the weekday's place.
            const QRectF top = dayCell(appearance, first, day, weeks, rect);
            painter.setPen(dayColor(day));
            painter.drawText(top, Qt::AlignCenter, QString::number(d + 1));
            painter.drawText(top.translated(0, top.height()), Qt::AlignCenter,
                             headers.at(day.dayOfWeek() - 1).left(2));
            if (entries.contains(day))
                paintEntry(painter, top, entries.value(day), accent, font, false);
        }
        painter.restore();
        return;
    }

    const int columns = weeks ? 8 : 7;
    const qreal cellWidth = rect.width() / columns;
    const qreal cellHeight = rect.height() / GRID_ROWS;
    const int offset = weeks ? 1 : 0;
    QFont titleFont = font;
    titleFont.setBold(true);
    // Long titles shrink to the width: "Januar 2027" has 11 characters, so at a width of 110 that
    // limit is 14 pixels, and the row height may lower it further. The inner qMax keeps an empty
    // title from dividing by zero.
    titleFont.setPixelSize(qMax(1, int(qMin(cellHeight * 0.6, rect.width() / qMax(1, title.size()) * 1.4))));
    painter.setFont(titleFont);
    painter.setPen(titleColor);
    painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), cellHeight), Qt::AlignCenter, title);

    font.setPixelSize(qMax(1, int(qMin(cellWidth, cellHeight) * 0.45)));
    painter.setFont(font);
    const QRectF headerRow(rect.left(), rect.top() + cellHeight, rect.width(), cellHeight);
    // The band also runs over the week number column, which gets no header; the names start one
    // column further right there.
    painter.fillRect(headerRow, accent);
    painter.setPen(Qt::white);
    for (int c = 0; c < 7; ++c)
        painter.drawText(QRectF(rect.left() + (c + offset) * cellWidth, headerRow.top(), cellWidth, cellHeight),
                         Qt::AlignCenter, headers.at(c));
    for (int d = 0; d < first.daysInMonth(); ++d) {
        const QDate day = first.addDays(d);
        const QRectF cell = dayCell(appearance, first, day, weeks, rect);
        // The 1st gets a number too, since its week may have begun in the month before. January
        // 2027 opens on a Friday with ISO week 53, and Monday the 4th shows 1.
        if (weeks && (day.dayOfWeek() == 1 || d == 0)) {
            painter.setPen(accent.lighter(160));
            painter.drawText(QRectF(rect.left(), cell.top(), cellWidth, cellHeight), Qt::AlignCenter,
                             QString::number(day.weekNumber()));
        }
        painter.setPen(dayColor(day));
        painter.drawText(cell, Qt::AlignCenter, QString::number(d + 1));
        if (entries.contains(day))
            paintEntry(painter, cell, entries.value(day), accent, font, true);
    }
    painter.restore();
}
