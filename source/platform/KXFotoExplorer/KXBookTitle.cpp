/*
 * Reduces a list of capture times to its earliest and latest day and puts that span into words,
 * writing only once the month or year that both ends share.
 */
#include "KXBookTitle.h"

#include <QLocale>

namespace {
const QString theDash = QStringLiteral(" \u2013 ");
}

QString KXBookTitle::fromCaptureTimes(const QList<QDateTime>& times)
{
    QDate first;
    QDate last;
    for (const QDateTime& time : times) {
        // Both ends stay invalid only when every time is skipped here, which the check on first
        // after the loop relies on.
        if (!time.isValid())
            continue;
        const QDate date = time.date();
        if (!first.isValid() || date < first)
            first = date;
        if (!last.isValid() || date > last)
            last = date;
    }
    if (!first.isValid())
        return QString();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString firstMonth = german.standaloneMonthName(first.month(), QLocale::LongFormat);
    const QString lastMonth = german.standaloneMonthName(last.month(), QLocale::LongFormat);
    // The year is compared before the month: July 2023 and July 2024 both have month 7 and would
    // otherwise pass for one month.
    if (first.year() != last.year())
        return firstMonth + QLatin1Char(' ') + QString::number(first.year()) + theDash + lastMonth + QLatin1Char(' ')
               + QString::number(last.year());
    if (first.month() != last.month())
        return firstMonth + theDash + lastMonth + QLatin1Char(' ') + QString::number(last.year());
    return firstMonth + QLatin1Char(' ') + QString::number(first.year());
}
