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

QString KXMoney::toXmlText() const
{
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
    return KXMoney(valid ? qRound64(amount * 100.0) : 0);
}
