/*
 * Stores no entries itself but reads them through one callback of the active product and gives a
 * changed list back through the other. Adding and removing work on a copy and write it back whole.
 * Neither emits eventsChanged; that is left to the product's call of notifyEventsChanged().
 */
#include "KXCalendarEventRegistry.h"

#include <QStringList>
#include <algorithm>

void KXCalendarEventRegistry::setActiveProduct(const QString& id, const Read& read, const Write& write)
{
    myActiveModelId = id;
    myRead = read;
    myWrite = write;
    emit eventsChanged();
}

void KXCalendarEventRegistry::clearActiveProduct()
{
    if (!hasActiveProduct() && myActiveModelId.isEmpty())
        return;
    setActiveProduct(QString(), Read(), Write());
}

QList<KXCalendarEventRegistry::Event> KXCalendarEventRegistry::events() const
{
    return myRead ? myRead() : QList<Event>();
}

bool KXCalendarEventRegistry::addEvent(const QDate& date, const QString& text)
{
    if (!hasActiveProduct() || !date.isValid() || text.trimmed().isEmpty())
        return false;
    QList<Event> all = events();
    all << Event(date, text.trimmed());
    // Stable, so entries of one date keep their order and the new one comes last among them.
    std::stable_sort(all.begin(), all.end(), [](const Event& a, const Event& b) { return a.first < b.first; });
    myWrite(all);
    return true;
}

bool KXCalendarEventRegistry::removeEvent(int index)
{
    QList<Event> all = events();
    if (!hasActiveProduct() || index < 0 || index >= all.size())
        return false;
    all.removeAt(index);
    myWrite(all);
    return true;
}
