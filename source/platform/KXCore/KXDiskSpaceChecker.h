#pragma once

#include <QDir>
#include <functional>

// Checks whether a folder's disk has room; warns the user when not.
// Situations: 0 saving, 4 cart, 5 order, 6 temporary folder.
class KXDiskSpaceChecker
{
public:
    using DiskAccessSituation = int;
    bool check(const QDir& folder, DiskAccessSituation situation, qint64 neededKB) const;

    // Replaces the measurement (free kilobytes of a folder), for tests.
    static void setFreeSpaceFunction(std::function<qint64(const QDir&)> function);
    static qint64 freeKilobytes(const QDir& folder);
};
