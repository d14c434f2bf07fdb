/*
 * Listeners enter a shared list when constructed and leave it when destroyed; an announcement
 * walks that list and makes those counting the photo's path emit their signal.
 */
#include "KXFotoChangeListener.h"

#include <QList>

namespace {
QList<KXFotoChangeListener*>& allListeners()
{
    static QList<KXFotoChangeListener*> listeners;
    return listeners;
}
}

KXFotoChangeListener::KXFotoChangeListener(KXFotoChangeDispatcher* dispatcher, QObject* parent)
    : QObject(parent), myDispatcher(dispatcher)
{
    allListeners().append(this);
}

KXFotoChangeListener::~KXFotoChangeListener()
{
    allListeners().removeAll(this);
}

void KXFotoChangeListener::addFoto(const KXFoto& foto)
{
    if (foto.isValid())
        ++myFotos[foto.path()];
}

void KXFotoChangeListener::removeFoto(const KXFoto& foto)
{
    auto found = myFotos.find(foto.path());
    if (found == myFotos.end())
        return;
    // The entry must go at zero, because watches only asks whether the path is present.
    if (--found.value() <= 0)
        myFotos.erase(found);
}

void KXFotoChangeListener::announceNewBitmap(const KXFoto& foto, const QSize& size)
{
    const QList<KXFotoChangeListener*> listeners = allListeners();
    // Slots may delete listeners, so the loop walks a copy and checks the live list before
    // touching each one.
    for (KXFotoChangeListener* listener : listeners) {
        if (allListeners().contains(listener) && listener->watches(foto))
            emit listener->noticeNewAvailableBitmap(foto, size);
    }
}
