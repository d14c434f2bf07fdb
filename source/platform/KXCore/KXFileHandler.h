#pragma once

#include <QString>
#include <QStringList>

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
    // Copies the folder tree below from into to (created when missing),
    // leaving out entries whose names are listed; false when an entry could
    // not be copied (the others are copied all the same).
    static bool copyTree(const QString& from, const QString& to, const QStringList& exclusions = QStringList());
    // Writes all of the content to the open file, straight to its handle:
    // Qt's own write takes a short write (a full disk) for success and
    // loses the system's reason. On failure systemError holds the system's
    // error number.
    static bool writeAll(QFileDevice& device, const QByteArray& content, int* systemError = nullptr);
};
