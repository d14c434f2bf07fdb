#pragma once

#include <QImageIOPlugin>

// Qt reads PNG itself, but a read that does not name its format first asks
// every installed image plugin whether it takes the file: the first icon
// of the program would load all of them and the libraries they link (AV1
// and JPEG XL coders, OpenEXR, RAW, archives). This plugin takes the
// "png" suffix and format, so Qt finds a reader at once, and hands the
// reading to Qt's own PNG handler (KXPngImageHandler). It is built into
// this library and registered when the library is loaded.
class KXPngImagePlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "KXPngImagePlugin.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};
