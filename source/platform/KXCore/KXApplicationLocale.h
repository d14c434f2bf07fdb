#pragma once

#include <QLocale>
#include <QString>

// The locale the program speaks: the default locale of the run.
class KXApplicationLocale
{
public:
    static QLocale locale() { return QLocale(); }
    // Language and country, for example "de_DE".
    static QString name() { return locale().name(); }
};
