/*
 * Takes time, size and kind from a single stat() call, so they belong together; an empty path or a
 * failed call leaves the invalid defaults.
 */
#include "KXFileState.h"

#include <QFile>

#include <sys/stat.h>

KXFileState KXFileState::of(const QString& path)
{
    KXFileState state;
    struct stat file;
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &file) == 0) {
        state.modifiedNs = qint64(file.st_mtim.tv_sec) * 1000000000 + file.st_mtim.tv_nsec;
        state.size = qint64(file.st_size);
        state.isFile = S_ISREG(file.st_mode);
    }
    return state;
}
