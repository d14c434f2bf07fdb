#include "KXCalendarEventRegistry.h"

#include "KXCalendariumMonthPainter.h"
#include "KXSettings.h"

#include <QStringList>
#include <algorithm>

namespace {
const QString EVENTS_GROUP = QStringLiteral("CalendarEvents");

KXCalendariumMonthPainter::Entries entriesToDraw(const QString& projectId)
{
    KXCalendariumMonthPainter::Entries entries;
    for (const KXCalendarEventRegistry::Event& event : KXCalendarEventRegistry::eventsOf(projectId)) {
        QString& text = entries[event.first];
        text = text.isEmpty() ? event.second : text + QStringLiteral(", ") + event.second;
    }
    return entries;
}

// The calendariums of every product draw the entries kept here.
const bool entriesHandedToThePainter = [] {
    KXCalendariumMonthPainter::setEntriesLookUp(&entriesToDraw);
    return true;
}();
}

void KXCalendarEventRegistry::setActiveModelId(const QString& id)
{
    if (id == myActiveModelId)
        return;
    myActiveModelId = id;
    emit eventsChanged();
}

QList<KXCalendarEventRegistry::Event> KXCalendarEventRegistry::events() const
{
    return eventsOf(myActiveModelId);
}

QList<KXCalendarEventRegistry::Event> KXCalendarEventRegistry::eventsOf(const QString& projectId)
{
    QList<Event> result;
    if (projectId.isEmpty())
        return result;
    // One entry a line: "yyyy-MM-dd<tab>text".
    const QStringList lines = KXSettings(EVENTS_GROUP).value(projectId).toStringList();
    for (const QString& line : lines) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        const QDate date = QDate::fromString(line.left(tab), Qt::ISODate);
        if (tab > 0 && date.isValid())
            result << Event(date, line.mid(tab + 1));
    }
    return result;
}

bool KXCalendarEventRegistry::addEvent(const QDate& date, const QString& text)
{
    if (myActiveModelId.isEmpty() || !date.isValid() || text.trimmed().isEmpty())
        return false;
    QList<Event> all = events();
    all << Event(date, text.trimmed());
    std::stable_sort(all.begin(), all.end(), [](const Event& a, const Event& b) { return a.first < b.first; });
    store(all);
    return true;
}

bool KXCalendarEventRegistry::removeEvent(int index)
{
    QList<Event> all = events();
    if (index < 0 || index >= all.size())
        return false;
    all.removeAt(index);
    store(all);
    return true;
}

void KXCalendarEventRegistry::store(const QList<Event>& events)
{
    QStringList lines;
    for (const Event& event : events)
        lines << event.first.toString(Qt::ISODate) + QLatin1Char('\t') + event.second;
    KXSettings(EVENTS_GROUP).writeEntry(myActiveModelId, lines, true);
    emit eventsChanged();
}
