#pragma once

#include <QString>

class KXFileHandler
{
public:
    // Removes the folder and everything below it; with keepRoot the folder
    // itself stays, emptied.
    static bool recursiveRemove(const QString& path, bool keepRoot = false);
};
