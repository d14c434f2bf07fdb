#pragma once

#include <QString>

class KXErrorHistory;

class KXFileHandler
{
public:
    // Removes the folder and everything below it; with keepRoot the folder
    // itself stays, emptied.
    static bool recursiveRemove(const QString& path, bool keepRoot = false);
    // Copies the file, replacing one at the target; a failure is noted in
    // the history when one is given.
    static bool copyFile(const QString& from, const QString& to, KXErrorHistory* history = nullptr);
};
