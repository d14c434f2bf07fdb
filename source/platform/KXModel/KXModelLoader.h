#pragma once

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

class KXArticle;

// Where a project keeps its images.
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
    // Whether the auto-save copy can be restored: it reads as a product.
    // Fills the product's article and the time the copy was written.
    static bool checkRecoverability(const QFileInfo& file, KXArticle& article, QDateTime& timestamp);
};
