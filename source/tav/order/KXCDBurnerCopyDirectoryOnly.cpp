#include "KXCDBurnerCopyDirectoryOnly.h"

#include "KXFileHandler.h"

#include <QFileInfo>

// The process's copy burner, made before main runs like the image writer
// but never registered: no list offers it, and only code that is handed
// a burner of this class treats it as one.
static KXCDBurnerCopyDirectoryOnly theDirectoryCopier;

KXCDBurnerCopyDirectoryOnly* KXCDBurnerCopyDirectoryOnly::processWide()
{
    return &theDirectoryCopier;
}

KXCDBurnerCopyDirectoryOnly::KXCDBurnerCopyDirectoryOnly() = default;

KXCDBurnerCopyDirectoryOnly::KXCDBurnerCopyDirectoryOnly(int)
{
}

QString KXCDBurnerCopyDirectoryOnly::targetFolder(const QString& isoFile)
{
    const QString ending = QStringLiteral(".iso");
    if (isoFile.size() <= ending.size() || !isoFile.endsWith(ending, Qt::CaseSensitive))
        return QString();
    return isoFile.left(isoFile.size() - ending.size());
}

bool KXCDBurnerCopyDirectoryOnly::buildIsoImage(const QString& sourceDir, const QString& isoFile)
{
    // As every burner: no code of an earlier attempt names this one's failure.
    setError(0);
    // Only a folder made from an image path is ever replaced: any other
    // path (also one ending in ".ISO") is used as it is, and only when
    // nothing lies there yet - it may name a folder of the user's.
    QString target = targetFolder(isoFile);
    if (target.isEmpty()) {
        if (QFileInfo::exists(isoFile))
            return false;
        target = isoFile;
    } else if (!KXFileHandler::recursiveRemove(target)) {
        return false;
    }
    const bool copied = KXFileHandler::copyTree(sourceDir, target);
    emit endAction(2);
    return copied;
}
