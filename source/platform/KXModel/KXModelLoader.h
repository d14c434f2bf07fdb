#pragma once

#include <QDir>
#include <QFileInfo>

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
};
