#pragma once

#include <QDomElement>
#include <QString>

// An amount of money in cents of its currency.
class KXMoney
{
public:
    explicit KXMoney(qint64 cents = 0, const QString& currency = QStringLiteral("EUR"))
        : myCents(cents), myCurrency(currency) {}

    qint64 cents() const { return myCents; }
    QString currency() const { return myCurrency; }
    bool isNull() const { return myCents == 0; }
    bool hasPrice() const { return myCents != 0; }
    // "12,99 €"; withCurrency false leaves the symbol out. Where the
    // account also shows a secondary currency, secondary adds the amount in
    // it behind ("12,99 € (25,41 KM)"), and secondaryCurrency shows that
    // amount alone. Without a secondary currency all give the first form.
    QString fullText(bool withCurrency, bool secondary = false, bool secondaryCurrency = false) const;
    // The secondary currency: its symbol and how many of its cents one
    // cent makes; an empty symbol switches it off.
    static void setSecondaryCurrency(const QString& symbol, double rate);
    static bool hasSecondaryCurrency();
    // In XML the amount is decimal text in the currency unit with two
    // decimals: "12.90".
    QString toXmlText() const;
    void toXmlAttribute(QDomElement& element, const QString& name) const { element.setAttribute(name, toXmlText()); }
    // Reads such a text; ok (when given) tells whether it was one.
    static KXMoney fromXmlText(const QString& text, bool* ok = nullptr);

    KXMoney operator+(const KXMoney& other) const { return KXMoney(myCents + other.myCents, myCurrency); }
    KXMoney operator-() const { return KXMoney(-myCents, myCurrency); }
    KXMoney operator*(int factor) const { return KXMoney(myCents * factor, myCurrency); }
    bool operator==(const KXMoney& other) const { return myCents == other.myCents && myCurrency == other.myCurrency; }
    bool operator>(const KXMoney& other) const { return myCents > other.myCents; }
    bool operator<(const KXMoney& other) const { return myCents < other.myCents; }

private:
    qint64 myCents;
    QString myCurrency;
};
