#include "KXSharedThumbnails.h"

#include "KXFileState.h"
#include "KXPngImageHandler.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QList>
#include <QPair>
#include <QVector>
#include <QtEndian>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QUrl>

namespace {
struct Folder
{
    const char* name;
    int side;
};
// Smallest first: the least to decode that covers the side asked for.
const Folder FOLDERS[] = {{"large", 256}, {"x-large", 512}};

// Qt's PNG handler files text under "key: value" descriptions and so
// cannot carry keys such as "Thumb::URI": the text chunks are read and
// written here, byte by byte as PNG defines them.

quint32 crcOf(const QByteArray& bytes)
{
    static const QVector<quint32> table = [] {
        QVector<quint32> values(256);
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[int(n)] = c;
        }
        return values;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[int((crc ^ quint8(byte)) & 0xFF)] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The PNG with a text chunk per entry right after its header chunk.
QByteArray withTexts(const QByteArray& png, const QList<QPair<QByteArray, QByteArray>>& texts)
{
    const int headerEnd = KXPngImageHandler::signature().size() + 8 + 13 + 4;
    if (!png.startsWith(KXPngImageHandler::signature()) || png.size() < headerEnd)
        return QByteArray();
    QByteArray chunks;
    for (const auto& text : texts) {
        const QByteArray body = QByteArray("tEXt") + text.first + '\0' + text.second;
        chunks += bigEndian(quint32(body.size() - 4)) + body + bigEndian(crcOf(body));
    }
    return png.left(headerEnd) + chunks + png.mid(headerEnd);
}

// The text chunks before the image data, as key and value.
QHash<QByteArray, QByteArray> textsOf(const QString& file)
{
    QHash<QByteArray, QByteArray> texts;
    QFile png(file);
    if (!png.open(QIODevice::ReadOnly) || png.read(KXPngImageHandler::signature().size()) != KXPngImageHandler::signature())
        return texts;
    for (;;) {
        const QByteArray head = png.read(8);
        if (head.size() < 8)
            break;
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4);
        if (type == "IDAT" || type == "IEND" || length > 65536)
            break;
        const QByteArray body = png.read(length);
        png.read(4);
        if (type == "tEXt") {
            const int split = body.indexOf('\0');
            if (split > 0)
                texts.insert(body.left(split), body.mid(split + 1));
        }
    }
    return texts;
}

QByteArray uriOf(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
}

// The modification time as the standard stores it: whole seconds.
QByteArray mtimeOf(const KXFileState& photo)
{
    return QByteArray::number(photo.modifiedMs() / 1000);
}

// Whole seconds miss a photo rewritten within the second it was seen: the
// milliseconds go along under a key of our own, and count where present.
const QString MILLISECONDS_KEY = QStringLiteral("X-Thumb::MTime-ms");

QByteArray millisecondsOf(const KXFileState& photo)
{
    return QByteArray::number(photo.modifiedMs());
}

// Whether the preview was made of the photo as it is now.
bool isCurrent(const QString& file, const KXFileState& photo, const QByteArray& uri)
{
    const QHash<QByteArray, QByteArray> texts = textsOf(file);
    if (texts.value("Thumb::URI") != uri || texts.value("Thumb::MTime") != mtimeOf(photo))
        return false;
    const QByteArray size = texts.value("Thumb::Size");
    const QByteArray milliseconds = texts.value(MILLISECONDS_KEY.toLatin1());
    return (size.isEmpty() || size == QByteArray::number(photo.size))
           && (milliseconds.isEmpty() || milliseconds == millisecondsOf(photo));
}
}

QString KXSharedThumbnails::root()
{
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    const QString base = !cache.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(cache))
                             ? QString::fromLocal8Bit(cache)
                             : QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/thumbnails");
}

QString KXSharedThumbnails::fileOf(const QString& path, const QString& folder)
{
    const QByteArray name = QCryptographicHash::hash(uriOf(path), QCryptographicHash::Md5).toHex();
    return root() + QLatin1Char('/') + folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
}

namespace {
// The current preview files of the photo that cover the side, smallest first.
QStringList currentFilesOf(const QString& path, int side)
{
    QStringList files;
    const KXFileState photo = KXFileState::of(path);
    if (side <= 0 || side > KXSharedThumbnails::LARGEST_SIDE || !photo.isFile)
        return files;
    const QByteArray uri = uriOf(path);
    for (const Folder& folder : FOLDERS) {
        if (folder.side < side)
            continue;
        const QString file = KXSharedThumbnails::fileOf(path, QString::fromLatin1(folder.name));
        // A preview of the photo as it was before is worth nothing: the
        // photo was edited or replaced since.
        if (!QFileInfo::exists(file) || !isCurrent(file, photo, uri))
            continue;
        const QSize size = QImageReader(file, "png").size();
        if (qMax(size.width(), size.height()) >= side)
            files << file;
    }
    return files;
}
}

QImage KXSharedThumbnails::find(const QString& path, int side)
{
    for (const QString& file : currentFilesOf(path, side)) {
        const QImage image = QImageReader(file, "png").read();
        if (!image.isNull())
            return image;
    }
    return QImage();
}

bool KXSharedThumbnails::isStored(const QString& path, int side)
{
    return !currentFilesOf(path, side).isEmpty();
}

bool KXSharedThumbnails::store(const QString& path, const QImage& shown)
{
    const KXFileState photo = KXFileState::of(path);
    const int longest = qMax(shown.width(), shown.height());
    if (shown.isNull() || !photo.isFile || longest < FOLDERS[0].side)
        return false;
    const Folder& folder = longest >= FOLDERS[1].side ? FOLDERS[1] : FOLDERS[0];
    const QString target = fileOf(path, QString::fromLatin1(folder.name));
    // The standard wants the folders private to the user.
    const QString directory = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(directory))
        return false;
    QFile::setPermissions(root(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QImage preview =
        longest == folder.side ? shown
                               : shown.scaled(folder.side, folder.side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Fast compression: written while the photo waits to be drawn.
    if (!preview.save(&buffer, "png", 90))
        return false;
    png = withTexts(png, {{"Thumb::URI", uriOf(path)},
                          {"Thumb::MTime", mtimeOf(photo)},
                          {"Thumb::Size", QByteArray::number(photo.size)},
                          {MILLISECONDS_KEY.toLatin1(), millisecondsOf(photo)},
                          {"Software", "tav"}});
    QSaveFile file(target);
    if (png.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(png) != png.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
