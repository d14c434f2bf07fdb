#pragma once

#include <QByteArray>
#include <QFile>

// The process's memory map as the kernel lists it: which shared objects
// (plugins, modules loaded on first use) it has loaded so far.
inline QByteArray kxMappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    return maps.readAll();
}

inline bool kxIsMapped(const QByteArray& fileName)
{
    return kxMappedFiles().contains(fileName);
}
