#include "KXMoney.h"

#include <QLocale>

QString KXMoney::fullText(bool withCurrency, bool, bool) const
{
    const QString amount = QLocale(QLocale::German, QLocale::Germany).toString(myCents / 100.0, 'f', 2);
    if (!withCurrency)
        return amount;
    const QString symbol = myCurrency == QLatin1String("EUR") ? QStringLiteral("€") : myCurrency;
    return amount + QChar(0x00A0) + symbol;
}
