#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Where an order comes from and how it is delivered. Input source 0 is
// the online client, 1 a disc brought to a store; delivery type 0 is
// pick-up at a point of sale, 1 delivery by mail.
class KXOrderSource
{
public:
    KXOrderSource(int inputSource = 0, int deliveryType = 1) : myInputSource(inputSource), myDeliveryType(deliveryType) {}
    static KXOrderSource onlineMailOrder() { return KXOrderSource(0, 1); }
    // The ways of an input source: online by mail and store pick-up, a
    // disc handed in and picked up at a store.
    static QList<KXOrderSource> orderSources(int inputSource)
    {
        if (inputSource == 0)
            return {KXOrderSource(0, 1), KXOrderSource(0, 0)};
        if (inputSource == 1)
            return {KXOrderSource(1, 0)};
        return {};
    }
    int inputSource() const { return myInputSource; }
    int deliveryType() const { return myDeliveryType; }
    bool isOnlineMailOrder() const { return myInputSource == 0 && myDeliveryType == 1; }
    bool isOnlinePointOfSale() const { return myInputSource == 0 && myDeliveryType == 0; }
    bool isPointOfSale() const { return myDeliveryType == 0; }
    bool isCDPointOfSale() const { return myInputSource == 1 && myDeliveryType == 0; }
    QString toString() const { return QStringLiteral("%1/%2").arg(myInputSource).arg(myDeliveryType); }
    QString toLogString() const { return QStringLiteral("inputsource=%1 deliverytype=%2").arg(myInputSource).arg(myDeliveryType); }
    bool operator==(const KXOrderSource& other) const
    {
        return myInputSource == other.myInputSource && myDeliveryType == other.myDeliveryType;
    }
    bool operator!=(const KXOrderSource& other) const { return !(*this == other); }

private:
    int myInputSource;
    int myDeliveryType;
};

inline uint qHash(const KXOrderSource& source, uint seed = 0)
{
    return qHash(source.inputSource() * 16 + source.deliveryType(), seed);
}
