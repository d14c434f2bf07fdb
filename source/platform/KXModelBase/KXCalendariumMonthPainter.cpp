#include "KXCalendariumMonthPainter.h"

#include "KXCalendariumColorSchema.h"

#include <QFont>
#include <QPainter>
#include <QStringList>

namespace {
const QStringList DEFAULT_HEADERS = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                     QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                     QStringLiteral("So")};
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

void KXCalendariumMonthPainter::paint(QPainter& painter, const KXCalendariumAppearance& appearance, const QDate& month,
                                      bool showWeeks, const QRectF& rect, const DayMarks& marks)
{
    const KXCalendariumColorSchema schema = KXCalendariumColorSchema::fromString(appearance.colorSchema());
    const QColor accent = accentColor(schema.name());
    const bool weeks = showWeeks || appearance.showsCalendarWeek();
    const QDate first(month.year(), month.month(), 1);
    QStringList headers = appearance.columnHeadersList();
    for (int i = headers.size(); i < 7; ++i)
        headers << DEFAULT_HEADERS.at(i);

    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    QFont font(appearance.fontSettings().isEmpty() ? QStringLiteral("DejaVu Sans") : appearance.fontSettings());
    const auto dayColor = [&](const QDate& day) {
        const int mark = marks ? marks(day) : NoMark;
        if (day.dayOfWeek() == 7 || ((mark & PublicHoliday) && schema.holidaysLikeSundays()))
            return accent;
        if ((day.dayOfWeek() == 6 || (mark & SchoolHoliday)) && schema.vacationsLikeSaturdays())
            return accent.lighter(140);
        return QColor(0x20, 0x20, 0x20);
    };

    if (!appearance.hasColumnHeaders()) {
        // One line of days with their weekday below.
        const int days = first.daysInMonth();
        const qreal cell = rect.width() / days;
        font.setPixelSize(qMax(1, int(qMin(cell * 0.55, rect.height() * 0.4))));
        painter.setFont(font);
        for (int d = 0; d < days; ++d) {
            const QDate day = first.addDays(d);
            painter.setPen(dayColor(day));
            const QRectF top(rect.left() + d * cell, rect.top(), cell, rect.height() / 2);
            painter.drawText(top, Qt::AlignCenter, QString::number(d + 1));
            painter.drawText(top.translated(0, rect.height() / 2), Qt::AlignCenter,
                             headers.at(day.dayOfWeek() - 1).left(2));
        }
        painter.restore();
        return;
    }

    const int columns = weeks ? 8 : 7;
    const int rows = 7; // headers and up to six weeks
    const qreal cellWidth = rect.width() / columns;
    const qreal cellHeight = rect.height() / rows;
    font.setPixelSize(qMax(1, int(qMin(cellWidth, cellHeight) * 0.45)));
    painter.setFont(font);
    const int offset = weeks ? 1 : 0;
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), cellHeight), accent);
    painter.setPen(Qt::white);
    for (int c = 0; c < 7; ++c)
        painter.drawText(QRectF(rect.left() + (c + offset) * cellWidth, rect.top(), cellWidth, cellHeight),
                         Qt::AlignCenter, headers.at(c));
    const int lead = first.dayOfWeek() - 1;
    for (int d = 0; d < first.daysInMonth(); ++d) {
        const QDate day = first.addDays(d);
        const int row = (lead + d) / 7 + 1;
        const int column = (lead + d) % 7;
        if (weeks && (column == 0 || d == 0)) {
            painter.setPen(accent.lighter(160));
            painter.drawText(QRectF(rect.left(), rect.top() + row * cellHeight, cellWidth, cellHeight), Qt::AlignCenter,
                             QString::number(day.weekNumber()));
        }
        painter.setPen(dayColor(day));
        painter.drawText(QRectF(rect.left() + (column + offset) * cellWidth, rect.top() + row * cellHeight, cellWidth,
                                cellHeight),
                         Qt::AlignCenter, QString::number(d + 1));
    }
    painter.restore();
}
