#include "KXPngImagePlugin.h"

#include "KXPngImageHandler.h"

#include <QtPlugin>

QImageIOPlugin::Capabilities KXPngImagePlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    if (KXPngImageHandler::readsDirectly())
        return {};
    if (format == "png")
        return (!device || device->isReadable()) ? CanRead : Capabilities();
    if (format.isEmpty() && device && device->isReadable() && KXPngImageHandler::canRead(device))
        return CanRead;
    return {};
}

QImageIOHandler* KXPngImagePlugin::create(QIODevice* device, const QByteArray&) const
{
    return new KXPngImageHandler(device);
}

// Built with QT_STATICPLUGIN (see CMakeLists.txt): registered with Qt's
// plugins when the library is loaded, before any image is read.
Q_IMPORT_PLUGIN(KXPngImagePlugin)

#include "moc_KXPngImagePlugin.cpp"
