#pragma once

#include "KXCalendariumAppearance.h"

#include <QColor>
#include <QDate>
#include <QMap>
#include <QRectF>

#include <functional>

class KXCalendariumHolidayConfig;
class QPainter;

// Draws one month of a calendarium: the month's name and year, then a grid
// of weeks under the column headers, or one line of days, in the colours
// of the appearance's scheme and its font, with calendar weeks when asked;
// a design's grid on the design's ground and in its writing colour.
// Sundays stand out, and so do the days the mark function names, as the
// scheme says (holidays like Sundays, school holidays like Saturdays).
// The user's own entries are ringed in the accent colour, with their text
// under the day's number where the grid leaves room.
// Paints on any paint device, also off the GUI thread (into a QImage).
class KXCalendariumMonthPainter
{
public:
    enum DayMark { NoMark = 0, SchoolHoliday = 1, PublicHoliday = 2 };
    using DayMarks = std::function<int(const QDate&)>;
    // The marks of a day for a calendar's holiday settings.
    using HolidayMarks = std::function<int(const KXCalendariumHolidayConfig&, const QDate&)>;
    // The user's own entries: texts by day (several of a day joined by ", ").
    using Entries = QMap<QDate, QString>;

    // language: the code of the language the month's name is written in.
    static void paint(QPainter& painter, const KXCalendariumAppearance& appearance, const QDate& month,
                      bool showWeeks, const QRectF& rect, const DayMarks& marks = DayMarks(),
                      const QString& language = QStringLiteral("de"), const Entries& entries = Entries());
    // Where the day's number stands in a month painted into rect; an empty
    // rectangle for a day of another month.
    static QRectF dayCell(const KXCalendariumAppearance& appearance, const QDate& month, const QDate& day,
                          bool showWeeks, const QRectF& rect);
    // The day of the month under a point of rect: its cell, in a line of
    // days also the weekday below the number; invalid elsewhere.
    static QDate dayAt(const KXCalendariumAppearance& appearance, const QDate& month, bool showWeeks,
                       const QRectF& rect, const QPointF& point);
    // The month's name and year as the calendarium heads it, "Januar 2027".
    static QString monthTitle(const QDate& month, const QString& language);
    // The accent colour of a scheme by its name; unknown names draw in the
    // classic dark red.
    static QColor accentColor(const QString& schemaName);
    // The colour of the day numbers that nothing marks.
    static QColor plainDayColor();

    // The holidays come from the calendar library's table, which lies above
    // the model: the library hands its look-up over when it is loaded.
    // Without one no day is marked.
    static void setHolidayMarks(const HolidayMarks& marks);
    static DayMarks holidayMarks(const KXCalendariumHolidayConfig& config);
};
