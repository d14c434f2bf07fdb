/*
 * Stores the link from a frame photo to its video as a two-line text file. The writer and the
 * reader share the key prefixes and the UTF-8 codec, so a change to one needs the same change in
 * the other.
 */
#include "KXFotoKit.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

QString KXFotoKit::kitPathFor(const KXFoto& frame)
{
    // Only the last extension is dropped: "clip.01.jpg" gives "clip.01.kxkit" in the same folder.
    const QFileInfo info = frame.localFileInfo();
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffix());
}

KXFotoKit KXFotoKit::read(const KXFoto& kitPhoto)
{
    if (kitPhoto.localFileInfo().suffix() != suffix())
        return KXFotoKit();
    QFile file(kitPhoto.path());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return KXFotoKit();
    KXFotoKit kit;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Both prefixes are six characters long, hence mid(6); lines with other keys are skipped.
        if (line.startsWith(QLatin1String("video=")))
            kit.mySource = KXFoto(line.mid(6));
        else if (line.startsWith(QLatin1String("strip=")))
            kit.myInstruction = KXVideoStripConfig::fromString(line.mid(6));
    }
    return kit;
}

bool KXFotoKit::write(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "video=" << mySource.path() << '\n' << "strip=" << myInstruction.toString() << '\n';
    out.flush();
    return file.commit();
}
