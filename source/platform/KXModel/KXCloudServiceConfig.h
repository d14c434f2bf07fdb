#pragma once

#include "KXSingleton.h"

// Which services of the cloud photo store the program offers. This build
// talks to no cloud store, so none is offered unless switched on.
class KXCloudServiceConfig : public KXSingleton<KXCloudServiceConfig>
{
    friend class KXSingleton<KXCloudServiceConfig>;

public:
    bool onlineProjectsAllowed() const { return myOnlineProjects; }
    bool useRetusioService() const { return myRetusio; }
    void setServices(bool onlineProjects, bool retusio)
    {
        myOnlineProjects = onlineProjects;
        myRetusio = retusio;
    }

private:
    KXCloudServiceConfig() = default;
    bool myOnlineProjects = false;
    bool myRetusio = false;
};
