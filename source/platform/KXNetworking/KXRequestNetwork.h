#pragma once

#include "KXRequest.h"
#include "KXSingleton.h"

// Prompts around the servers.
class KXRequestNetwork : public KXRequest, public KXSingleton<KXRequestNetwork>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestNetwork>;

public:
    void softwareMustBeRestarted();

private:
    KXRequestNetwork() = default;
};
