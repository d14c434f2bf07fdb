#include "KXShipmentMethod.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex ourShipmentMethodsMutex;

QHash<int, KXShipmentMethod>& shipmentMethodTable()
{
    static QHash<int, KXShipmentMethod> table{
        {1, KXShipmentMethod(1, QStringLiteral("Standardversand"))},
        {2, KXShipmentMethod(2, QStringLiteral("Paketshop"), true)},
        {3, KXShipmentMethod(3, QStringLiteral("Packstation"), false, QStringLiteral("postnumber"))},
    };
    return table;
}
}

KXShipmentMethod KXShipmentMethod::fromId(int id)
{
    if (id <= 0)
        return KXShipmentMethod();
    QMutexLocker locker(&ourShipmentMethodsMutex);
    return shipmentMethodTable().value(id, KXShipmentMethod(id, QString()));
}

void KXShipmentMethod::define(const KXShipmentMethod& method)
{
    QMutexLocker locker(&ourShipmentMethodsMutex);
    shipmentMethodTable().insert(method.id(), method);
}
