#include "KXPngImageHandler.h"

#include <QIODevice>
#include <QImage>
#include <QStringList>
#include <QVariant>

namespace {
thread_local int directReads = 0;

// While it lives, this thread's own reader is looking for or using Qt's
// handler, and the plugin declines.
class DirectRead
{
public:
    DirectRead() { ++directReads; }
    ~DirectRead() { --directReads; }
    DirectRead(const DirectRead&) = delete;
    DirectRead& operator=(const DirectRead&) = delete;
};
}

KXPngImageHandler::KXPngImageHandler(QIODevice* device) : myReader(device, QByteArrayLiteral("png"))
{
    setDevice(device);
    setFormat(QByteArrayLiteral("png"));
    myReader.setAutoDetectImageFormat(false);
}

QByteArray KXPngImageHandler::signature()
{
    return QByteArrayLiteral("\x89PNG\r\n\x1a\n");
}

bool KXPngImageHandler::canRead(QIODevice* device)
{
    return device && device->peek(signature().size()) == signature();
}

bool KXPngImageHandler::readsDirectly()
{
    return directReads > 0;
}

// Qt asks this while it still holds its plugin lock, right after making
// the handler, where the own reader cannot look for Qt's (that takes the
// lock too): the signature answers then. Later Qt's handler answers from
// its state, as the device is past the signature once the header is read.
bool KXPngImageHandler::canRead() const
{
    if (!myReaderStarted)
        return canRead(device());
    const DirectRead direct;
    return myReader.canRead();
}

bool KXPngImageHandler::read(QImage* image)
{
    const DirectRead direct;
    myReaderStarted = true;
    return myReader.read(image);
}

// The options Qt's PNG handler has; the reader does the others (clipping)
// itself.
bool KXPngImageHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ImageFormat || option == Description
        || option == Quality || option == ScaledSize;
}

QVariant KXPngImageHandler::option(ImageOption option) const
{
    const DirectRead direct;
    myReaderStarted = true;
    switch (option) {
    case Size:
        return myReader.size();
    case ImageFormat:
        return int(myReader.imageFormat());
    case Description: {
        // As Qt's handler gives it: "key: value" entries, a blank line apart.
        QStringList entries;
        for (const QString& key : myReader.textKeys())
            entries.append(key + QLatin1String(": ") + myReader.text(key));
        return entries.join(QLatin1String("\n\n"));
    }
    case Quality:
        return myReader.quality();
    case ScaledSize:
        return myReader.scaledSize();
    default:
        return QVariant();
    }
}

void KXPngImageHandler::setOption(ImageOption option, const QVariant& value)
{
    switch (option) {
    case Quality:
        myReader.setQuality(value.toInt());
        break;
    case ScaledSize:
        myReader.setScaledSize(value.toSize());
        break;
    default:
        break;
    }
}
