#include "KXProjectRegistry.h"

int KXProjectRegistry::lastOrderedDateWasThisManyDaysAgo() const
{
    const QDate ordered = value(QStringLiteral("lastOrderedDate")).toDate();
    if (!ordered.isValid())
        return -1;
    return static_cast<int>(ordered.daysTo(QDate::currentDate()));
}

void KXProjectRegistry::setLastOrderedDate(const QDate& date)
{
    writeEntry(QStringLiteral("lastOrderedDate"), date, true);
}
