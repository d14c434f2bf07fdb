#pragma once

#include <QString>

// A file's modification time in milliseconds since the epoch, or -1 when
// the file cannot be read. Straight from the file system: QFileInfo's
// times go through local time, whose conversion takes a lock that the GUI
// thread and every picture reader then queue on.
qint64 modificationMSecs(const QString& path);
