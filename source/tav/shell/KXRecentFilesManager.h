#pragma once

#include <QString>

// The recently used projects.
class KXRecentFilesManager
{
public:
    // Key prefix of the recent projects, followed by 0 to 4.
    static const QString myRegeditPrefix;
};
