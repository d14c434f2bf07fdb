/*
 * Points the event registry at the edited product: a calendar supplies its change signal and
 * callbacks to read and write its entries, while any other product, null included, clears the
 * registry.
 */
#include "KXCalendarOwnEntries.h"

#include "KXCalendarEventRegistry.h"
#include "KXModelCalendar.h"

#include <QMetaObject>
#include <QPointer>

void KXCalendarOwnEntries::makeActive(KXModel* product)
{
    // Outlives the call so that the next one can cut the previous calendar's connection.
    static QMetaObject::Connection announcing;
    QObject::disconnect(announcing);
    KXCalendarEventRegistry* registry = KXCalendarEventRegistry::instance();
    QPointer<KXModelCalendar> calendar = qobject_cast<KXModelCalendar*>(product);
    if (!calendar) {
        registry->clearActiveProduct();
        return;
    }
    announcing = QObject::connect(calendar, &KXModelCalendar::ownEntriesChanged, registry,
                                  &KXCalendarEventRegistry::notifyEventsChanged);
    // The callbacks hold a QPointer, so once the calendar is deleted reading yields an empty list
    // and writing does nothing.
    registry->setActiveProduct(
        calendar->projectId(),
        [calendar] { return calendar ? calendar->ownEntries() : QList<KXCalendarEventRegistry::Event>(); },
        [calendar](const QList<KXCalendarEventRegistry::Event>& entries) {
            if (calendar)
                calendar->changeOwnEntries(entries);
        });
}
