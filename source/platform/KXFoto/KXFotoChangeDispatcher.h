#pragma once

#include "KXFoto.h"
#include "KXSingleton.h"

#include <QObject>

// Spreads news about photos through the process: whether a place of the
// program started or stopped using a photo, so that the photo browser can
// mark the photos in use. The meaning of the flag is the caller's.
class KXFotoChangeDispatcher : public QObject, public KXSingleton<KXFotoChangeDispatcher>
{
    Q_OBJECT
    friend class KXSingleton<KXFotoChangeDispatcher>;

public:
    void dispatchFotoUsageChanged(const KXFoto& foto, bool flag) { emit fotoUsageChanged(foto, flag); }

signals:
    void fotoUsageChanged(const KXFoto& foto, bool flag);

private:
    KXFotoChangeDispatcher() = default;
};
