/*
 * Serves country codes, names and combo box entries from one fixed table, whose order is the order
 * of the lists. The names are only marked for translation there and go through tr at each call, so
 * they follow the language in use.
 */
#include "KXCountryList.h"

namespace {
struct Country
{
    const char* code;
    const char* name;
};

const Country COUNTRIES[] = {
    {"DE", QT_TRANSLATE_NOOP("KXCountryList", "Deutschland")}, {"AT", QT_TRANSLATE_NOOP("KXCountryList", "Österreich")},
    {"CH", QT_TRANSLATE_NOOP("KXCountryList", "Schweiz")},     {"LU", QT_TRANSLATE_NOOP("KXCountryList", "Luxemburg")},
    {"NL", QT_TRANSLATE_NOOP("KXCountryList", "Niederlande")}, {"BE", QT_TRANSLATE_NOOP("KXCountryList", "Belgien")},
    {"FR", QT_TRANSLATE_NOOP("KXCountryList", "Frankreich")},  {"DK", QT_TRANSLATE_NOOP("KXCountryList", "Dänemark")},
    {"IT", QT_TRANSLATE_NOOP("KXCountryList", "Italien")},     {"PL", QT_TRANSLATE_NOOP("KXCountryList", "Polen")},
};
}

QString KXCountryList::defaultCountry()
{
    // Must stay a code of COUNTRIES, or countryName would find no name for it.
    return QStringLiteral("DE");
}

QStringList KXCountryList::countryCodes()
{
    QStringList codes;
    for (const Country& country : COUNTRIES)
        codes << QLatin1String(country.code);
    return codes;
}

QString KXCountryList::countryName(const QString& code)
{
    // Case is ignored, so "de" finds Deutschland as "DE" does.
    for (const Country& country : COUNTRIES)
        if (code.compare(QLatin1String(country.code), Qt::CaseInsensitive) == 0)
            return tr(country.name);
    return QString();
}

KXCustomerComboBoxItems KXCountryList::comboBoxItems()
{
    KXCustomerComboBoxItems items;
    for (const Country& country : COUNTRIES)
        items.append(qMakePair(tr(country.name), QString::fromLatin1(country.code)));
    return items;
}
