#include "KXReloadableResourcesManager.h"

#include "KXDirectoryConfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QVariantMap readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}
}

void KXReloadableResourcesManager::loadResources()
{
    myResources = readJson(KXDirectoryConfig::resource(QStringLiteral("resources.json")));
    const QVariantMap downloaded = readJson(KXDirectoryConfig::resource(QStringLiteral("resources.json"), true));
    for (auto it = downloaded.cbegin(); it != downloaded.cend(); ++it)
        myResources.insert(it.key(), it.value());
    myLoaded = true;
}
