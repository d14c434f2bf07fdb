/*
 * Gathers what a calendarium needs from its area, model and page, and leaves the drawing to
 * KXCalendariumMonthPainter. Both paint and dayAt take the month from shownMonth and the same
 * switch for calendar weeks. They must stay in step, or a point would be matched to another day
 * than the one drawn there. The area must not be null.
 */
#include "KXCalendariumPainter.h"

#include "KXAreaCalendarium.h"
#include "KXCalendariumMonthPainter.h"
#include "KXModel.h"
#include "KXModelCalendar.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDate>

// Its own month, else the one of its page counted from the calendar's
// first month (the cover shows the first).
QDate KXCalendariumPainter::shownMonth(const KXAreaCalendarium* area)
{
    if (area->month().isValid())
        return area->month();
    const KXModel* model = area->model();
    const QDate start = model && model->startDate().isValid() ? model->startDate() : QDate::currentDate();
    // Counts scenes, not pages. With a start in March and a cover, scene 1 has offset 0 and shows
    // March, scene 3 has offset 2 and shows May.
    int offset = 0;
    const KXScene* scene = area->page() ? area->page()->scene() : nullptr;
    if (model && scene) {
        const QList<KXScene*> scenes = model->scenes();
        offset = scenes.indexOf(const_cast<KXScene*>(scene));
        if (!scenes.isEmpty() && scenes.first()->isCover())
            offset -= 1;
    }
    // The cover's offset of -1, and that of a scene not in the list, are raised to 0.
    return QDate(start.year(), start.month(), 1).addMonths(qMax(0, offset));
}

QColor KXCalendariumPainter::accentColor(const QString& schemaName)
{
    return KXCalendariumMonthPainter::accentColor(schemaName);
}

void KXCalendariumPainter::paint(QPainter& painter, const KXAreaCalendarium* area, const QRectF& rect)
{
    const KXCalendariumContentConfig content = area->contentConfig();
    // The calendar's switch for own entries decides whether they show.
    // The entries are the calendar's own, from its project file.
    KXCalendariumMonthPainter::Entries entries;
    // Null when the model is no calendar; the entries then stay empty.
    const auto* calendar = qobject_cast<const KXModelCalendar*>(area->model());
    if (calendar && content.hasFeatures(KXCalendariumFeaturePersonalEntries)) {
        for (const KXModelCalendar::OwnEntry& entry : calendar->ownEntries()) {
            QString& text = entries[entry.first];
            // Several entries on one day are joined in list order, as in "Anna, Ben".
            text = text.isEmpty() ? entry.second : text + QStringLiteral(", ") + entry.second;
        }
    }
    KXCalendariumMonthPainter::paint(painter, area->appearance(), shownMonth(area),
                                     content.hasFeatures(KXCalendariumFeatureCalendarWeeks), rect,
                                     KXCalendariumMonthPainter::holidayMarks(content.holidayConfig()), content.language(),
                                     entries);
}

QDate KXCalendariumPainter::dayAt(const KXAreaCalendarium* area, const QRectF& rect, const QPointF& point)
{
    const bool weeks = area->contentConfig().hasFeatures(KXCalendariumFeatureCalendarWeeks);
    return KXCalendariumMonthPainter::dayAt(area->appearance(), shownMonth(area), weeks, rect, point);
}
