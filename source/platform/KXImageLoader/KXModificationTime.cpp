/*
 * Turns the seconds and nanoseconds from stat(), which follows symbolic links, into milliseconds.
 */
#include "KXModificationTime.h"

#include <QFile>

#include <sys/stat.h>

qint64 modificationMSecs(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    // The division drops the rest: 2 s and 5,999,999 ns give 2005.
    return qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
}
