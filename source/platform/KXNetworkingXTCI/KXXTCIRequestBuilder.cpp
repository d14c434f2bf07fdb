#include "KXXTCIRequestBuilder.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex ourMutex;
QList<int> ourDiscountTypes;
}

void KXXTCIRequestBuilder::setSupportedDiscountTypes(const QList<int>& types)
{
    QMutexLocker locker(&ourMutex);
    ourDiscountTypes = types;
}

QList<int> KXXTCIRequestBuilder::supportedDiscountTypes()
{
    QMutexLocker locker(&ourMutex);
    return ourDiscountTypes;
}
