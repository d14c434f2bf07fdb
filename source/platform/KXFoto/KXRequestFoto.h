#pragma once

#include "KXFoto.h"
#include "KXRequest.h"
#include "KXSingleton.h"

// Prompts about the photos of an order.
class KXRequestFoto : public KXRequest, public KXSingleton<KXRequestFoto>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestFoto>;

public:
    // The photo could not be read any more and was taken out of the order;
    // its full path goes into the details, so the user can look for it.
    static void warnBrokenFotoRemoved(const KXFoto& photo);

private:
    KXRequestFoto() = default;
};
