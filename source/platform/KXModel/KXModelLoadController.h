#pragma once

#include <QDomElement>
#include <QFileInfo>

class KXModel;
class KXOnlineProjectManager;

// Reads project files.
class KXModelLoadController
{
public:
    // The root element of the file; a null element when it cannot be read.
    static QDomElement parseVbkFile(const QFileInfo& file);
    // Builds a product from a root element written by KXModelSaver; null
    // when the element is no product.
    static KXModel* createModel(const QDomElement& root, QObject* parent = nullptr);
    static KXOnlineProjectManager* onlineProjectManager();
};
