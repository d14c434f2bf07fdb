/*
 * Guards one shared set of entry callbacks: a call goes through only when its callback is set and
 * its arguments pass the checks, otherwise the answer is an empty list, false or an empty string.
 */
#include "KXCalendarOwnEntries.h"

namespace {
KXCalendarOwnEntries::Store& theStore()
{
    // Built on the first call, so setStore can run while libraries are still loading, whatever
    // their order.
    static KXCalendarOwnEntries::Store store;
    return store;
}

bool usable(const QString& projectId, const QDate& day)
{
    return !projectId.isEmpty() && day.isValid();
}
}

void KXCalendarOwnEntries::setStore(const Store& store)
{
    theStore() = store;
}

KXCalendarOwnEntries::Store KXCalendarOwnEntries::store()
{
    return theStore();
}

QStringList KXCalendarOwnEntries::textsOf(const QString& projectId, const QDate& day)
{
    const Store store = theStore();
    return store.textsOf && usable(projectId, day) ? store.textsOf(projectId, day) : QStringList();
}

bool KXCalendarOwnEntries::add(const QString& projectId, const QDate& day, const QString& text)
{
    const Store store = theStore();
    return store.add && usable(projectId, day) && !text.trimmed().isEmpty() && store.add(projectId, day, text.trimmed());
}

bool KXCalendarOwnEntries::remove(const QString& projectId, const QDate& day, const QString& text)
{
    const Store store = theStore();
    // The text goes on exactly as given, so pass it as textsOf returned it.
    return store.remove && usable(projectId, day) && store.remove(projectId, day, text);
}

QString KXCalendarOwnEntries::askText(const QDate& day)
{
    const Store store = theStore();
    return store.askText && day.isValid() ? store.askText(day) : QString();
}
