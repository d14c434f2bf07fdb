#pragma once

#include "KXAPMStatus.h"
#include "KXClickableFrame.h"
#include "KXExpressType.h"
#include "KXMoney.h"
#include "KXShipmentMethod.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QRadioButton;

// One choice of the shipment method screen: a shipment method with one
// delivery speed for the cart's first ordered shipping group, with its
// surcharge and expected shipping date. A click anywhere on the tile
// checks its radio button.
class KXExpressTypeFrame : public KXClickableFrame
{
    Q_OBJECT

public:
    KXExpressTypeFrame(const KXAPMStatus& status, const KXExpressKey& key, const KXShipmentMethod& method,
                       QButtonGroup* group, QWidget* parent, bool withAgio);

    Q_INVOKABLE QAbstractButton* button() const;
    Q_INVOKABLE bool matches(const KXShipmentMethod& method, const KXExpressType& expressType) const;
    QString agioText() const;
    KXMoney calculateAgio() const;

public slots:
    void update();

private:
    QString shippingDateText() const;
    QString iconIdName() const;

    QRadioButton* myButton = nullptr;
    QLabel* myDeliveryHint = nullptr;
    KXAPMStatus myStatus;
    KXExpressKey myKey;
    KXShipmentMethod myMethod;
};
