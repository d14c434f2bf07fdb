#include "KXFotoChecker.h"

#include <QFile>
#include <QImageReader>
#include <QSet>

namespace {

// A truncated JPEG or PNG still shows its head, and decoders fill the rest
// grey; its end marker is missing. Cameras may pad a JPEG after the marker,
// so the whole tail is searched.
const qint64 TAIL_BYTES = 1024;

bool hasEndMarker(const QString& path, const QByteArray& format)
{
    QByteArray marker;
    if (format == "jpeg" || format == "jpg")
        marker = QByteArray("\xFF\xD9", 2);
    else if (format == "png")
        marker = QByteArray("IEND");
    else
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.seek(qMax<qint64>(0, file.size() - TAIL_BYTES));
    return file.read(TAIL_BYTES).contains(marker);
}

}

KXFotoList KXFotoChecker::checkVariousThingsAbout(const KXFotoList& fotos, KXFotoSafeContainer*,
                                                  KXProgressDialogController*)
{
    KXFotoList checked;
    QSet<QString> seen;
    for (const KXFoto& foto : fotos) {
        if (foto.exists() && !seen.contains(foto.path())) {
            seen.insert(foto.path());
            checked << foto;
        }
    }
    return checked;
}

bool KXFotoChecker::isReadable(const KXFoto& foto)
{
    if (!foto.exists() || foto.localFileInfo().size() == 0)
        return false;
    if (foto.isVideo())
        return true;
    QImageReader reader(foto.path());
    if (!reader.canRead())
        return false;
    const QByteArray format = reader.format().toLower();
    return reader.size().isValid() && hasEndMarker(foto.path(), format);
}

KXFotoList KXFotoChecker::unreadable(const KXFotoList& fotos)
{
    KXFotoList result;
    for (const KXFoto& foto : fotos) {
        if (!isReadable(foto))
            result << foto;
    }
    return result;
}
