/*
 * Merges the bundled resource map with a downloaded one and turns its "logos" entries into objects
 * with resolved links.
 */
#include "KXReloadableResourcesManager.h"

#include "KXDirectoryConfig.h"
#include "KXServerAddress.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QVariantMap readJson(const QString& path)
{
    // A file that can't be opened or holds no JSON object gives an empty map, so a missing
    // download leaves the bundled values as they are.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}
}

void KXReloadableResourcesManager::loadResources()
{
    // Replaces the whole map: values put in earlier with setResource() are gone after a load.
    myResources = readJson(KXDirectoryConfig::resource(QStringLiteral("resources.json")));
    const QVariantMap downloaded = readJson(KXDirectoryConfig::resource(QStringLiteral("resources.json"), true));
    // Merges by top-level key, so a downloaded "logos" list replaces the bundled list whole
    // instead of being added to it.
    for (auto it = downloaded.cbegin(); it != downloaded.cend(); ++it)
        myResources.insert(it.key(), it.value());
    myLoaded = true;
}

QList<KXReloadableResource> KXReloadableResourcesManager::logoResources() const
{
    QList<KXReloadableResource> logos;
    for (const QVariant& entry : resource(QStringLiteral("logos")).toList()) {
        const QVariantMap logo = entry.toMap();
        const QString file = logo.value(QStringLiteral("file")).toString();
        if (file.isEmpty())
            continue;
        const QString link = logo.value(QStringLiteral("link")).toString();
        const QUrl url = link.isEmpty() ? QUrl() : QUrl(link).scheme().isEmpty() ? KXServerAddress::url(link) : QUrl(link);
        logos << KXReloadableResource(file, url);
    }
    return logos;
}
