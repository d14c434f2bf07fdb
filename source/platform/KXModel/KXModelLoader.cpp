/*
 * Finds a project's image folder, asks whether an auto-save copy can be restored, and saves a
 * product with the files prepared for its areas. The save packs both maps and the image folder
 * into a KXAreaFileContext and hands it to KXModelSaver, which does the writing. Nothing is kept
 * between calls; results go back through return values, reference parameters, the model and the
 * history.
 */
#include "KXModelLoader.h"

#include "KXErrorHistory.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXRecoverability.h"


#include <memory>

QDir KXModelLoader::getImageDir(const QFileInfo& projectFile)
{
    const QString path = projectFile.absoluteFilePath();
    // Both ways of naming a bundle lead to one folder: "/p/Trip.xvbk" and "/p/Trip.xvbk/data.vbk"
    // each give "/p/Trip.xvbk/images".
    if (path.endsWith(QLatin1String(".xvbk")))
        return QDir(path + QStringLiteral("/images"));
    if (path.endsWith(QLatin1String(".xvbk/data.vbk")))
        return QDir(projectFile.absolutePath() + QStringLiteral("/images"));
    // Only the last suffix is cut, so "/p/a.b.vbk" gives "/p/a.b_images".
    return QDir(projectFile.absolutePath() + QLatin1Char('/') + projectFile.completeBaseName() + QStringLiteral("_images"));
}

void KXModelLoader::setThumbnailForRegistry(KXModel*)
{
}

bool KXModelLoader::checkRecoverability(const QFileInfo& file, KXArticle& article, QDateTime& timestamp)
{
    const KXRecoverability recoverability = KXRecoverability::check(file);
    // On false, article and timestamp keep what the caller had in them.
    if (!recoverability.isRecoverable())
        return false;
    article = recoverability.article();
    timestamp = recoverability.timestamp();
    return true;
}

bool KXModelLoader::saveFotoBook(const QFileInfo& file, int saveMode, KXModel* model,
                                 const QMap<KXAreaAbstract*, QString>* images,
                                 const QMap<KXAreaAbstract*, QString>* masks, const QString& imageFolder,
                                 KXErrorHistory* history, const KXXMLRewriter&, const KXPicVaultProject&)
{
    const auto take = [](const QMap<KXAreaAbstract*, QString>* files, QMap<const KXAreaAbstract*, QString>& named) {
        if (!files)
            return;
        for (auto it = files->cbegin(); it != files->cend(); ++it)
            named.insert(it.key(), it.value());
    };
    KXAreaFileContext production;
    take(images, production.productionImages);
    take(masks, production.productionMasks);
    // "." resolves to the file's own folder, with cleanPath dropping the trailing "/."; an
    // absolute imageFolder is taken as it is.
    production.productionFolder = QDir::cleanPath(QDir(file.absolutePath()).absoluteFilePath(imageFolder));
    QString error;
    // The context is passed even when both maps are null, so the saver treats every save from here
    // as a production copy and does not announce it.
    if (!model || !KXModelSaver::save(*model, file.absoluteFilePath(), &error, &production)) {
        KXModelLoadController::noteSaveFailed(history, file.absoluteFilePath(), error);
        return false;
    }
    if (saveMode != 1 && saveMode != 4) {
        model->setFile(file.absoluteFilePath());
        model->setModified(false);
    }
    return true;
}
