/*
 * Looks up shipment methods by id in a process-wide table and derives icon paths and input checks
 * from a method's own fields. The table is reached only under the mutex, and fromId() returns a
 * copy, so later changes to that copy take effect in the table only through define().
 */
#include "KXShipmentMethod.h"

#include "KXDirectoryConfig.h"

#include <QHash>
#include <QRegularExpressionValidator>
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
    QMutexLocker locker(&ourShipmentMethodsMutex);
    const auto known = shipmentMethodTable().constFind(id);
    if (known != shipmentMethodTable().constEnd())
        return known.value();
    // Id 0 is valid only once defined. An unknown id 7 still gives a valid method with an empty
    // name, whereas 0 or below gives the invalid one.
    return id <= 0 ? KXShipmentMethod() : KXShipmentMethod(id, QString());
}

void KXShipmentMethod::define(const KXShipmentMethod& method)
{
    QMutexLocker locker(&ourShipmentMethodsMutex);
    // A method with a known id replaces the built-in or earlier entry completely.
    shipmentMethodTable().insert(method.id(), method);
}

QString KXShipmentMethod::iconFilename() const
{
    const QString file = myIconFilename.isEmpty() ? QStringLiteral("icons/shipment_%1.png").arg(myId) : myIconFilename;
    return KXDirectoryConfig::resource(file);
}

QRegularExpression KXShipmentMethod::additionalFieldExpression() const
{
    return QRegularExpression(myAdditionalFieldPattern.isEmpty() ? QStringLiteral(".+") : myAdditionalFieldPattern);
}

QValidator* KXShipmentMethod::additionalFieldValidator() const
{
    return new QRegularExpressionValidator(additionalFieldExpression());
}
