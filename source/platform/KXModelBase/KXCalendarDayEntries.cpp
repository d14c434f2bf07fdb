/*
 * Passes requests for a project's day entries on to one shared set of callbacks, after checking
 * the project id, day or text they need. Until setStore fills that set, reads give empty results
 * and changes report false.
 */
#include "KXCalendarDayEntries.h"

namespace {
KXCalendarDayEntries::Store& theStore()
{
    static KXCalendarDayEntries::Store store;
    return store;
}

bool usable(const QString& projectId, const QDate& day)
{
    return !projectId.isEmpty() && day.isValid();
}
}

void KXCalendarDayEntries::setStore(const Store& store)
{
    theStore() = store;
}

KXCalendarDayEntries::Store KXCalendarDayEntries::store()
{
    return theStore();
}

QStringList KXCalendarDayEntries::textsOf(const QString& projectId, const QDate& day)
{
    // The local copy keeps the callback alive even if it calls setStore and replaces the shared
    // one while running.
    const Store store = theStore();
    return store.textsOf && usable(projectId, day) ? store.textsOf(projectId, day) : QStringList();
}

bool KXCalendarDayEntries::add(const QString& projectId, const QDate& day, const QString& text)
{
    const Store store = theStore();
    // The store receives the trimmed text, and text of blanks alone never reaches it.
    return store.add && usable(projectId, day) && !text.trimmed().isEmpty() && store.add(projectId, day, text.trimmed());
}

bool KXCalendarDayEntries::remove(const QString& projectId, const QDate& day, const QString& text)
{
    const Store store = theStore();
    return store.remove && usable(projectId, day) && store.remove(projectId, day, text);
}

QString KXCalendarDayEntries::askText(const QDate& day)
{
    const Store store = theStore();
    return store.askText && day.isValid() ? store.askText(day) : QString();
}
