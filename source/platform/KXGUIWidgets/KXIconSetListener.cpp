/*
 * Keeps a list of living listeners, joined on construction and left on destruction.
 */
#include "KXIconSetListener.h"

#include <QList>

namespace {
QList<KXIconSetListener*>& listeners()
{
    static QList<KXIconSetListener*> all;
    return all;
}
}

KXIconSetListener::KXIconSetListener()
{
    listeners().append(this);
}

KXIconSetListener::~KXIconSetListener()
{
    listeners().removeAll(this);
}

void KXIconSetListener::iconSetChanged()
{
    // Iterates over a copy, since updateIcon() may create or destroy listeners; the check skips
    // those already gone.
    const QList<KXIconSetListener*> current = listeners();
    for (KXIconSetListener* listener : current) {
        if (listeners().contains(listener))
            listener->updateIcon();
    }
}
