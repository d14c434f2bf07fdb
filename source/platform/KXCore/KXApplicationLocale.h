#pragma once

#include <QLocale>
#include <QString>

// The locale the program speaks: the default locale of the run. The program
// speaks German: a run without a language (the C or POSIX locale of a bare
// system, as under a plain root shell) counts as German in Germany, so that
// servers are not asked for pages in the language "C" of no country.
class KXApplicationLocale
{
public:
    static QLocale locale()
    {
        const QLocale run;
        return run.language() == QLocale::C ? QLocale(QLocale::German, QLocale::Germany) : run;
    }
    // Language and country, for example "de_DE".
    static QString name() { return locale().name(); }
    // The two-letter code of a language ("de"), by default of the program's own.
    static QString languageToCode(QLocale::Language language = locale().language())
    {
        return QLocale(language).name().section(QLatin1Char('_'), 0, 0);
    }
    // The two-letter code of the program's country ("DE").
    static QString countryToCode() { return name().section(QLatin1Char('_'), 1, 1); }
};
