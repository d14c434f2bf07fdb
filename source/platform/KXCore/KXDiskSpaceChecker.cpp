/*
 * Compares a folder's free space with the amount needed and shows a warning when it falls short;
 * the measurement can be replaced for the whole program.
 */
#include "KXDiskSpaceChecker.h"

#include "KXRequest.h"

#include <QCoreApplication>
#include <QStorageInfo>

namespace {
std::function<qint64(const QDir&)>& freeSpaceFunction()
{
    // Empty until one is set, and an empty function means that the real disk is measured.
    static std::function<qint64(const QDir&)> function;
    return function;
}
}

void KXDiskSpaceChecker::setFreeSpaceFunction(std::function<qint64(const QDir&)> function)
{
    freeSpaceFunction() = std::move(function);
}

qint64 KXDiskSpaceChecker::freeKilobytes(const QDir& folder)
{
    if (freeSpaceFunction())
        return freeSpaceFunction()(folder);
    QStorageInfo storage(folder);
    // Rounded down to whole kilobytes; -1 means that the space could not be determined.
    return storage.isValid() ? storage.bytesAvailable() / 1024 : -1;
}

bool KXDiskSpaceChecker::check(const QDir& folder, DiskAccessSituation, qint64 neededKB) const
{
    const qint64 free = freeKilobytes(folder);
    // An unknown amount counts as enough, so the user is not warned without a measurement. With
    // 500 needed, 500 passes and 499 warns.
    if (free < 0 || free >= neededKB)
        return true;
    KXRequest request;
    request.warning(KXRequest::attentionString(),
                    QCoreApplication::translate("KXDiskSpaceChecker",
                                                "Auf dem Datenträger von „%1“ ist nicht mehr genug Platz frei. Bitte "
                                                "schaffen Sie Platz, damit Ihre Arbeit gesichert werden kann.")
                        .arg(folder.absolutePath()));
    return false;
}
