#pragma once

#include <QColor>
#include <QDate>
#include <QRectF>

class KXAreaCalendarium;
class QPainter;

// Draws a calendarium as the product shows it: its month's name and year,
// the month as a grid of weeks under the column headers, or as one line of
// days, in the colours of its scheme and its font, with calendar weeks when
// the calendar shows them. Sundays, and the holidays the calendar marks,
// stand out as its scheme says; the user's own entries show while the
// calendar's switch for them is on.
class KXCalendariumPainter
{
public:
    static void paint(QPainter& painter, const KXAreaCalendarium* area, const QRectF& rect);
    // The day drawn under a point of rect (the frame it is painted into);
    // invalid where no day is drawn.
    static QDate dayAt(const KXAreaCalendarium* area, const QRectF& rect, const QPointF& point);
    // The month the calendarium shows.
    static QDate shownMonth(const KXAreaCalendarium* area);
    // The accent colour of a scheme by its name; unknown names draw in the
    // classic dark red.
    static QColor accentColor(const QString& schemaName);
};
