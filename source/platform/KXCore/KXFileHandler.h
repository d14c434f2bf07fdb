#pragma once

#include <QString>

class KXErrorHistory;
class QFileDevice;
class QByteArray;

class KXFileHandler
{
public:
    // Removes the folder and everything below it; with keepRoot the folder
    // itself stays, emptied.
    static bool recursiveRemove(const QString& path, bool keepRoot = false);
    // Copies the file, replacing one at the target; a failure is noted in
    // the history when one is given.
    static bool copyFile(const QString& from, const QString& to, KXErrorHistory* history = nullptr);
    // Writes all of the content to the open file, straight to its handle:
    // Qt's own write takes a short write (a full disk) for success and
    // loses the system's reason. On failure systemError holds the system's
    // error number.
    static bool writeAll(QFileDevice& device, const QByteArray& content, int* systemError = nullptr);
};
