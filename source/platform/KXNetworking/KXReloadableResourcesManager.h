#pragma once

#include "KXReloadableResource.h"
#include "KXSingleton.h"

#include <QList>

#include <QUrl>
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
    // Where crash logs are collected; invalid when none is configured.
    QUrl crashLogCollectURL() const { return QUrl(resource(QStringLiteral("crashLogCollectURL")).toString()); }
    void setResource(const QString& key, const QVariant& value) { myResources.insert(key, value); }
    // The partners' logos shown below the login ("logos": a list of
    // {"file", "link"}); a link without scheme is a page of the order
    // server, an empty one links nowhere.
    QList<KXReloadableResource> logoResources() const;

private:
    KXReloadableResourcesManager() = default;
    QVariantMap myResources;
    bool myLoaded = false;
};
