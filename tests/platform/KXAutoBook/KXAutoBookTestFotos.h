#pragma once

#include "KXDirectoryConfig.h"
#include "KXFoto.h"

#include <QDir>

// The bundled test photos: foto01 ... foto12 with star ratings and capture
// days (June 2026) written in their files; foto03 and foto08 carry a GPS
// position. Each was taken on a day of its own; by capture day they read
// 02 07 01 03 05 08 10 11 06 12 09 04. Their 240 x 160 pixels are low
// resolution for the photo-selection library, which ranks them by day.
namespace KXAutoBookTestFotos {

inline QString folder()
{
    return KXDirectoryConfig::resource(QStringLiteral("testfotos"));
}

inline KXFoto foto(int number)
{
    return KXFoto(QDir(folder()).filePath(QStringLiteral("foto%1.jpg").arg(number, 2, 10, QLatin1Char('0'))));
}

inline KXFotoList fotos(const QList<int>& numbers)
{
    KXFotoList list;
    for (int number : numbers)
        list << foto(number);
    return list;
}

inline KXFotoList all()
{
    return fotos({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

inline KXFoto video()
{
    return KXFoto(KXDirectoryConfig::resource(QStringLiteral("testvideos")) + QStringLiteral("/kurzfilm.mp4"));
}

// Photos that exist only by name: no rating, no time, no position.
inline KXFotoList named(int count, const QString& prefix = QStringLiteral("/nowhere/foto"))
{
    KXFotoList list;
    for (int i = 0; i < count; ++i)
        list << KXFoto(prefix + QStringLiteral("%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    return list;
}

// The numbers of the test photos, in the list's order.
inline QList<int> numbersOf(const KXFotoList& fotos)
{
    QList<int> numbers;
    for (const KXFoto& foto : fotos)
        numbers << foto.fileName().mid(4, 2).toInt();
    return numbers;
}

} // namespace KXAutoBookTestFotos
