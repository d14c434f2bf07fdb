#pragma once

#include <QString>

// A file as it is now, to tell whether it changed since something was
// learnt from it: its modification time to the nanosecond and its size,
// straight from the file system (QFileInfo's times go through local time,
// whose conversion takes a lock every thread then queues on). Invalid when
// the file cannot be read.
struct KXFileState
{
    qint64 modifiedNs = -1;
    qint64 size = -1;
    // A regular file, not a folder or a device.
    bool isFile = false;

    static KXFileState of(const QString& path);
    bool isValid() const { return size >= 0; }
    // Whole milliseconds, rounded down as the file system's seconds are.
    qint64 modifiedMs() const { return (modifiedNs - (modifiedNs < 0 ? 999999 : 0)) / 1000000; }
    bool operator==(const KXFileState& other) const { return modifiedNs == other.modifiedNs && size == other.size && isFile == other.isFile; }
    bool operator!=(const KXFileState& other) const { return !(*this == other); }
};
