#pragma once

#include "KXServerAddress.h"
#include "KXSettings.h"
#include "KXSingleton.h"

#include <optional>

// Which services of the cloud photo store the program offers. The online
// projects and the store's login are on when a server address is set,
// unless the settings group "PicVaults" switches them off ("onlineProjects",
// "loginService"); the upload after an order comes with the shop's
// installation: key "postOrderUpload". setServices() fixes both for tests.
class KXCloudServiceConfig : public KXSingleton<KXCloudServiceConfig>
{
    friend class KXSingleton<KXCloudServiceConfig>;

public:
    bool onlineProjectsAllowed() const
    {
        return myOnlineProjects.value_or(fromSettings(QStringLiteral("onlineProjects")));
    }
    bool useRetusioService() const { return myRetusio.value_or(fromSettings(QStringLiteral("loginService"))); }
    void setServices(bool onlineProjects, bool retusio)
    {
        myOnlineProjects = onlineProjects;
        myRetusio = retusio;
    }
    // Back to what the settings and the server address say.
    void resetServices()
    {
        myOnlineProjects.reset();
        myRetusio.reset();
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
    static bool fromSettings(const QString& key)
    {
        return !KXServerAddress::baseUrl().isEmpty()
               && KXSettings(QStringLiteral("PicVaults")).value(key, true).toBool();
    }
    std::optional<bool> myOnlineProjects;
    std::optional<bool> myRetusio;
    bool myPostOrderUpload = false;
};
