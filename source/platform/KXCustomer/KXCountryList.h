#pragma once

#include "KXCustomerComboBoxItems.h"

#include <QCoreApplication>

// The countries our shops deliver to, by ISO code, with German names.
// Germany is the default country of a new address.
class KXCountryList
{
    Q_DECLARE_TR_FUNCTIONS(KXCountryList)

public:
    static QString defaultCountry();
    static QStringList countryCodes();
    // The German name of the country; empty for an unknown code.
    static QString countryName(const QString& code);
    static KXCustomerComboBoxItems comboBoxItems();
};
