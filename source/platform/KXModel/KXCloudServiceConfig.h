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
    // Whether the order wizard offers to upload the ordered project after an order.
    bool postOrderUploadToBrixPicVaultsAllowed() const { return myPostOrderUpload; }
    void setPostOrderUploadToBrixPicVaultsAllowed(bool allowed) { myPostOrderUpload = allowed; }

private:
    KXCloudServiceConfig() = default;
    bool myOnlineProjects = false;
    bool myRetusio = false;
    bool myPostOrderUpload = false;
};
