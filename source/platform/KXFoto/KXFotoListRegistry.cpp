/*
 * Keeps a set of photo paths behind one mutex, which each method holds for its whole run. Photos
 * go in and come out by path alone, so marking one twice changes nothing.
 */
#include "KXFotoListRegistry.h"

#include <algorithm>

void KXFotoListRegistry::markPreBooked(const KXFotoList& fotos, bool preBooked)
{
    QMutexLocker locker(&myMutex);
    for (const KXFoto& foto : fotos) {
        if (preBooked)
            myPreBooked.insert(foto.path());
        else
            myPreBooked.remove(foto.path());
    }
}

bool KXFotoListRegistry::isPreBooked(const KXFoto& foto) const
{
    QMutexLocker locker(&myMutex);
    return myPreBooked.contains(foto.path());
}

KXFotoList KXFotoListRegistry::preBookedFotos() const
{
    QMutexLocker locker(&myMutex);
    QStringList paths = myPreBooked.values();
    // A QSet has no stable order; sorting gives callers the same list each time.
    std::sort(paths.begin(), paths.end());
    KXFotoList fotos;
    for (const QString& path : paths)
        fotos << KXFoto(path);
    return fotos;
}
