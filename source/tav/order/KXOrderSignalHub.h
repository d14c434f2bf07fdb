#pragma once

#include "KXSingleton.h"

#include <QObject>

class KXOrder;
class KXOrderItem;

// Relays the signals of every order, so the cart needs one connection per
// signal whatever orders exist.
class KXOrderSignalHub : public QObject, public KXSingleton<KXOrderSignalHub>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderSignalHub>;

public:
    void listenTo(KXOrder* order);

signals:
    void pricesChanged();
    void orderItemChanged(KXOrderItem* theOrderItem);

private:
    KXOrderSignalHub() = default;
};
