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

    static KXFileState of(const QString& path);
    bool isValid() const { return modifiedNs >= 0; }
    bool operator==(const KXFileState& other) const { return modifiedNs == other.modifiedNs && size == other.size; }
    bool operator!=(const KXFileState& other) const { return !(*this == other); }
};
