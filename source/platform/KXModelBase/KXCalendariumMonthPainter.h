#pragma once

#include "KXCalendariumAppearance.h"

#include <QColor>
#include <QDate>
#include <QRectF>

#include <functional>

class QPainter;

// Draws one month of a calendarium: a grid of weeks under the column
// headers, or one line of days, in the colours of the appearance's scheme
// and its font, with calendar weeks when asked. Sundays stand out, and so
// do the days the mark function names, as the scheme says (holidays like
// Sundays, school holidays like Saturdays). Paints on any paint device,
// also off the GUI thread (into a QImage).
class KXCalendariumMonthPainter
{
public:
    enum DayMark { NoMark = 0, SchoolHoliday = 1, PublicHoliday = 2 };
    using DayMarks = std::function<int(const QDate&)>;

    static void paint(QPainter& painter, const KXCalendariumAppearance& appearance, const QDate& month,
                      bool showWeeks, const QRectF& rect, const DayMarks& marks = DayMarks());
    // The accent colour of a scheme by its name; unknown names draw in the
    // classic dark red.
    static QColor accentColor(const QString& schemaName);
};
