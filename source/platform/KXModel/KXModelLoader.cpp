#include "KXModelLoader.h"

#include "KXModel.h"
#include "KXModelLoadController.h"

#include <memory>

QDir KXModelLoader::getImageDir(const QFileInfo& projectFile)
{
    const QString path = projectFile.absoluteFilePath();
    if (path.endsWith(QLatin1String(".xvbk")))
        return QDir(path + QStringLiteral("/images"));
    if (path.endsWith(QLatin1String(".xvbk/data.vbk")))
        return QDir(projectFile.absolutePath() + QStringLiteral("/images"));
    return QDir(projectFile.absolutePath() + QLatin1Char('/') + projectFile.completeBaseName() + QStringLiteral("_images"));
}

void KXModelLoader::setThumbnailForRegistry(KXModel*)
{
}

bool KXModelLoader::checkRecoverability(const QFileInfo& file, KXArticle& article, QDateTime& timestamp)
{
    const std::unique_ptr<KXModel> product(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(file)));
    if (!product)
        return false;
    article = product->article();
    timestamp = file.lastModified();
    return true;
}
