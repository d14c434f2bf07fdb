#pragma once

#include "KXSingleton.h"

#include <QVariantMap>

// Resources the servers may replace between releases (logos, addresses).
// They are read from "resources.json" of the bundled data, then from a
// copy in the writable resource folder if one was downloaded.
class KXReloadableResourcesManager : public KXSingleton<KXReloadableResourcesManager>
{
    friend class KXSingleton<KXReloadableResourcesManager>;

public:
    void loadResources();
    bool isLoaded() const { return myLoaded; }
    QVariant resource(const QString& key) const { return myResources.value(key); }

private:
    KXReloadableResourcesManager() = default;
    QVariantMap myResources;
    bool myLoaded = false;
};
