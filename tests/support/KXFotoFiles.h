#pragma once

#include "KXFoto.h"

#include <QDir>
#include <QFile>

// Empty files standing for photos: the photo checks keep only photos whose
// file exists. Names are "<prefix>-<i>.<suffix>" in the folder.
inline KXFotoList makeFotoFiles(const QString& folder, int count, const QString& prefix = QStringLiteral("foto"),
                                const QString& suffix = QStringLiteral("jpg"))
{
    KXFotoList fotos;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1-%2.%3").arg(prefix).arg(i).arg(suffix));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        fotos << KXFoto(path);
    }
    return fotos;
}
