#pragma once

#include <QHash>
#include <QString>

// What an article is within its class, by name ("ECC1", "slipcase",
// "video-qr", "spotcolor-gold"); add-ons are found by it. Empty is invalid;
// a name starting with "free" costs nothing.
class KXPriceClass
{
public:
    KXPriceClass() = default;
    KXPriceClass(const QString& name) : myName(name) {}
    static KXPriceClass create(const QString& name) { return KXPriceClass(name); }
    bool isValid() const { return !myName.isEmpty(); }
    bool isFree() const { return myName.startsWith(QLatin1String("free")); }
    QString toString() const { return myName; }
    bool operator==(const KXPriceClass& other) const { return myName == other.myName; }
    bool operator!=(const KXPriceClass& other) const { return myName != other.myName; }
    bool operator<(const KXPriceClass& other) const { return myName < other.myName; }

private:
    QString myName;
};

inline uint qHash(const KXPriceClass& priceClass, uint seed = 0)
{
    return qHash(priceClass.toString(), seed);
}
