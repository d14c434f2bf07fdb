#pragma once

#include "KXFoto.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

// Photo files for tests: the photo checks keep only files the loader can
// draw. Each is a plain 1500 x 1000 picture (the size assumed for a photo
// whose size is unknown) in the format of its suffix; a video suffix gives
// an empty file. Names are "<prefix>-<i>.<suffix>" in the folder.
inline QByteArray fotoFileContent(const QString& suffix)
{
    const QByteArray format = suffix.toLower() == QStringLiteral("png") ? QByteArray("PNG") : QByteArray("JPG");
    static QHash<QByteArray, QByteArray> encoded;
    if (!encoded.contains(format)) {
        QImage image(1500, 1000, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 200));
        QBuffer buffer(&encoded[format]);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format.constData());
    }
    return encoded.value(format);
}

inline KXFotoList makeFotoFiles(const QString& folder, int count, const QString& prefix = QStringLiteral("foto"),
                                const QString& suffix = QStringLiteral("jpg"))
{
    KXFotoList fotos;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1-%2.%3").arg(prefix).arg(i).arg(suffix));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        KXFoto foto(path);
        if (!foto.isVideo())
            file.write(fotoFileContent(suffix));
        fotos << foto;
    }
    return fotos;
}
