#include "KXFotoAccess.h"

#include "KXFotoParentChildRelationshipRegistry.h"

#include <QImageReader>

QReadWriteLock KXFotoAccess::ourLock;
QHash<QString, KXGeoPosition> KXFotoAccess::ourPositions;

KXGeoPosition KXFotoAccess::geoPosition(const KXFoto& foto, int priority, bool wait)
{
    Q_UNUSED(priority)
    Q_UNUSED(wait)
    QReadLocker locker(&ourLock);
    return ourPositions.value(foto.path());
}

void KXFotoAccess::setGeoPosition(const KXFoto& foto, const KXGeoPosition& position)
{
    QWriteLocker locker(&ourLock);
    if (position.isValid())
        ourPositions.insert(foto.path(), position);
    else
        ourPositions.remove(foto.path());
}

QSizeF KXFotoAccess::preferredSize(const KXFoto& foto, int priority, bool wait)
{
    Q_UNUSED(priority)
    Q_UNUSED(wait)
    const QSize pixels = foto.isValid() ? QImageReader(foto.path()).size() : QSize();
    return pixels.isValid() && !pixels.isEmpty() ? QSizeF(pixels) : QSizeF(1500, 1000);
}

KXFoto KXFotoAccess::source(const KXFoto& foto, KXFotoRelationshipNature nature)
{
    return KXFotoParentChildRelationshipRegistry::instance()->source(foto, nature);
}
