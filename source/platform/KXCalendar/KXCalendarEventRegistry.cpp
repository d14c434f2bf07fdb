#include "KXCalendarEventRegistry.h"

#include "KXCalendarDayEntries.h"

#include <QApplication>
#include <QInputDialog>
#include <QStringList>
#include <algorithm>

namespace {
QString askEntryText(const QDate& day)
{
    return QInputDialog::getText(QApplication::activeWindow(), QObject::tr("Eigener Eintrag"),
                                 QObject::tr("Eintrag am %1:").arg(day.toString(QStringLiteral("dd.MM.yyyy"))))
        .trimmed();
}

// The canvas's menu of a day (model library, below this one) reads and
// changes the entries of the product it shows, which is the edited one.
bool isActive(const QString& projectId)
{
    KXCalendarEventRegistry* registry = KXCalendarEventRegistry::instance();
    return registry->hasActiveProduct() && registry->activeModelId() == projectId;
}

const bool entriesHandedToTheModel = [] {
    KXCalendarDayEntries::Store store;
    store.textsOf = [](const QString& projectId, const QDate& day) {
        QStringList texts;
        if (!isActive(projectId))
            return texts;
        for (const KXCalendarEventRegistry::Event& event : KXCalendarEventRegistry::instance()->events()) {
            if (event.first == day)
                texts << event.second;
        }
        return texts;
    };
    store.add = [](const QString& projectId, const QDate& day, const QString& text) {
        return isActive(projectId) && KXCalendarEventRegistry::instance()->addEvent(day, text);
    };
    store.remove = [](const QString& projectId, const QDate& day, const QString& text) {
        KXCalendarEventRegistry* registry = KXCalendarEventRegistry::instance();
        return isActive(projectId) && registry->removeEvent(registry->events().indexOf({day, text}));
    };
    store.askText = &askEntryText;
    KXCalendarDayEntries::setStore(store);
    return true;
}();
}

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
