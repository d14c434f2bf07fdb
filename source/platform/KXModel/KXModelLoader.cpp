#include "KXModelLoader.h"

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
