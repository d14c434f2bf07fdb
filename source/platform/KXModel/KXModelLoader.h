#pragma once

#include "KXPicVaultProject.h"
#include "KXXMLRewriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QString>

class KXAreaAbstract;
class KXArticle;
class KXErrorHistory;
class KXModel;

// Where a project keeps its images, and the copy of a project that
// production makes with its prepared images.
class KXModelLoader
{
public:
    // The folder "<name>_images" beside the project file; inside a bundle
    // folder "<name>.xvbk" the folder "images" within it.
    static QDir getImageDir(const QFileInfo& projectFile);
    // Whether the last load had to change the content (repaired references).
    static bool isContentModified() { return false; }
    // Hands the product's preview to the project registry.
    static void setThumbnailForRegistry(class KXModel* model);
    // Whether the auto-save copy can be restored: it passes the checks of a
    // project file and is a product of a version this program reads
    // (KXRecoverability tells why not). Fills the product's article and
    // the time the copy was written.
    static bool checkRecoverability(const QFileInfo& file, KXArticle& article, QDateTime& timestamp);
    // Saves the product into the file naming, for each area of the maps,
    // the image and the mask prepared for it (none: no area has one). Files
    // in the image folder (relative to the file's folder, "." the folder
    // itself) are named relative to the project, so the copy moves with
    // its folder. Save modes 1 (a copy) and 4 (a production copy) leave
    // the product's own file and state alone; any other makes the file the
    // product's own. On failure the reason goes into the history (when
    // given). The rewriter and the cloud project are those of the file's
    // readers; the defaults change nothing.
    static bool saveFotoBook(const QFileInfo& file, int saveMode, KXModel* model,
                             const QMap<KXAreaAbstract*, QString>* images, const QMap<KXAreaAbstract*, QString>* masks,
                             const QString& imageFolder, KXErrorHistory* history,
                             const KXXMLRewriter& rewriter = KXXMLRewriter(),
                             const KXPicVaultProject& project = KXPicVaultProject());
};
