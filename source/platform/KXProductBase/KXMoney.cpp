/*
 * Turns cents into text for the user and for XML, and reads the XML form back. The user's text has
 * German number format whatever the system locale, while XML has a decimal point and no grouping.
 * The secondary currency is one process-wide setting that fullText consults on each call.
 */
#include "KXMoney.h"

#include <QLocale>

namespace {

struct SecondaryCurrency
{
    QString symbol;
    double rate = 1.0;
};

SecondaryCurrency& secondaryCurrency()
{
    static SecondaryCurrency theCurrency;
    return theCurrency;
}

QString amountText(double units, const QString& symbol, bool withCurrency)
{
    const QString amount = QLocale(QLocale::German, QLocale::Germany).toString(units, 'f', 2);
    return withCurrency ? amount + QChar(0x00A0) + symbol : amount;
}

} // namespace

void KXMoney::setSecondaryCurrency(const QString& symbol, double rate)
{
    secondaryCurrency() = SecondaryCurrency{symbol, rate};
}

bool KXMoney::hasSecondaryCurrency()
{
    return !secondaryCurrency().symbol.isEmpty();
}

QString KXMoney::fullText(bool withCurrency, bool secondary, bool inSecondaryCurrency) const
{
    const QString symbol = myCurrency == QLatin1String("EUR") ? QStringLiteral("€") : myCurrency;
    const QString primary = amountText(myCents / 100.0, symbol, withCurrency);
    if (!hasSecondaryCurrency() || !(secondary || inSecondaryCurrency))
        return primary;
    const SecondaryCurrency& other = secondaryCurrency();
    // Rounded to whole cents of the other currency before formatting: 1299 cents at a rate of
    // 1.95583 make 2540.6, so 2541 and "25,41".
    const QString converted = amountText(qRound64(myCents * other.rate) / 100.0, other.symbol, withCurrency);
    return inSecondaryCurrency ? converted : QStringLiteral("%1 (%2)").arg(primary, converted);
}

QString KXMoney::toXmlText() const
{
    // The sign is written apart because -50 / 100 is 0 and would lose it; this way -50 gives
    // "-0.50".
    const qint64 whole = qAbs(myCents);
    return QStringLiteral("%1%2.%3")
        .arg(myCents < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

KXMoney KXMoney::fromXmlText(const QString& text, bool* ok)
{
    bool valid = false;
    const double amount = text.trimmed().toDouble(&valid);
    if (ok)
        *ok = valid;
    // Rounded, not cut: 19.99 * 100.0 lies just below 1999 as a double and would lose a cent.
    return KXMoney(valid ? qRound64(amount * 100.0) : 0);
}
