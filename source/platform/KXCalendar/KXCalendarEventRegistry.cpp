#include "KXCalendarEventRegistry.h"

#include "KXCalendarOwnEntries.h"
#include "KXCalendariumMonthPainter.h"
#include "KXSettings.h"

#include <QApplication>
#include <QInputDialog>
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

QStringList textsOfDay(const QString& projectId, const QDate& day)
{
    QStringList texts;
    for (const KXCalendarEventRegistry::Event& event : KXCalendarEventRegistry::eventsOf(projectId)) {
        if (event.first == day)
            texts << event.second;
    }
    return texts;
}

QString askEntryText(const QDate& day)
{
    return QInputDialog::getText(QApplication::activeWindow(), QObject::tr("Eigener Eintrag"),
                                 QObject::tr("Eintrag am %1:").arg(day.toString(QStringLiteral("dd.MM.yyyy"))))
        .trimmed();
}

// The calendariums of every product draw the entries kept here, and the
// canvas's menu of a day changes them here.
const bool entriesHandedToTheModel = [] {
    KXCalendariumMonthPainter::setEntriesLookUp(&entriesToDraw);
    KXCalendarOwnEntries::Store store;
    store.textsOf = &textsOfDay;
    store.add = [](const QString& projectId, const QDate& day, const QString& text) {
        return KXCalendarEventRegistry::instance()->addEventTo(projectId, day, text);
    };
    store.remove = [](const QString& projectId, const QDate& day, const QString& text) {
        return KXCalendarEventRegistry::instance()->removeEventOf(projectId, day, text);
    };
    store.askText = &askEntryText;
    KXCalendarOwnEntries::setStore(store);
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
    return addEventTo(myActiveModelId, date, text);
}

bool KXCalendarEventRegistry::addEventTo(const QString& projectId, const QDate& date, const QString& text)
{
    if (projectId.isEmpty() || !date.isValid() || text.trimmed().isEmpty())
        return false;
    QList<Event> all = eventsOf(projectId);
    all << Event(date, text.trimmed());
    std::stable_sort(all.begin(), all.end(), [](const Event& a, const Event& b) { return a.first < b.first; });
    store(projectId, all);
    return true;
}

bool KXCalendarEventRegistry::removeEvent(int index)
{
    QList<Event> all = events();
    if (index < 0 || index >= all.size())
        return false;
    all.removeAt(index);
    store(myActiveModelId, all);
    return true;
}

bool KXCalendarEventRegistry::removeEventOf(const QString& projectId, const QDate& date, const QString& text)
{
    QList<Event> all = eventsOf(projectId);
    const int index = all.indexOf(Event(date, text));
    if (index < 0)
        return false;
    all.removeAt(index);
    store(projectId, all);
    return true;
}

void KXCalendarEventRegistry::store(const QString& projectId, const QList<Event>& events)
{
    QStringList lines;
    for (const Event& event : events)
        lines << event.first.toString(Qt::ISODate) + QLatin1Char('\t') + event.second;
    KXSettings(EVENTS_GROUP).writeEntry(projectId, lines, true);
    emit eventsChanged();
}
