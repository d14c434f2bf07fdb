#pragma once

#include "KXModelLoadMode.h"

#include <QDomElement>
#include <QFileInfo>

// Turns a project file into the product edited in the editor.
class KXEditorLauncher
{
public:
    // Builds the product from the file's root element and opens it in the
    // editor; false when the element holds no product or the editor
    // refused. A restored copy (mode 2) counts as changed.
    static bool loadComplexProduct(const QFileInfo& file, const QDomElement& root, KXModelLoadMode mode);
};
