#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

// Which services of the cloud photo store the program offers. None is
// offered unless switched on; the upload after an order comes with the
// shop's installation: the settings group "PicVaults", key
// "postOrderUpload".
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
    KXCloudServiceConfig()
        : myPostOrderUpload(
              KXSettings(QStringLiteral("PicVaults")).value(QStringLiteral("postOrderUpload"), false).toBool())
    {
    }
    bool myOnlineProjects = false;
    bool myRetusio = false;
    bool myPostOrderUpload = false;
};
