/*
 * Looks a month's name up in one of two fixed tables. Codes that begin with "en" in any letter
 * case, such as "en_US", take the English one.
 */
#include "KXCalendarWordsRegistry.h"

#include <array>

namespace {
using MonthNames = std::array<const char*, 12>;

const MonthNames GERMAN = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                           "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const MonthNames ENGLISH = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
}

QString KXCalendarWordsRegistry::monthNameLong(const QString& language, int month)
{
    if (month < 1 || month > 12)
        return QString();
    const MonthNames& names = language.startsWith(QLatin1String("en"), Qt::CaseInsensitive) ? ENGLISH : GERMAN;
    // Month 3 reads element 2, "März", whose umlaut needs the UTF-8 conversion.
    return QString::fromUtf8(names.at(month - 1));
}
