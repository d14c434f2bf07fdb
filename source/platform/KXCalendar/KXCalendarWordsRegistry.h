#pragma once

#include <QString>

// The words calendars print, by language (a language code such as "de" or
// "en"). German is the default language: a language without words of its
// own gets the German ones. Safe to call from any thread.
class KXCalendarWordsRegistry
{
public:
    // The full name of the month (1 January ... 12 December); empty for
    // any other number.
    static QString monthNameLong(const QString& language, int month);
};
