/*
 * Writes two helper files into a target folder and later removes that folder with all it holds.
 * Each maker returns the file's name, or an empty string on failure; checkFile() turns that into a
 * yes or no and raises the warning, so makeHelpFiles() stops at the first failure with the user
 * already told.
 */
#include "KXCDFilesGenerator.h"

#include "KXFileHandler.h"
#include "KXOptimizer.h"
#include "KXRequestDiskAccess.h"

#include <QByteArray>
#include <QFile>

namespace {
const QString DISC_EMPTY_FILE = QStringLiteral("Offline2.clt");
const QString DISC_PAD_FILE = QStringLiteral("zzz.pad");
}

KXCDFilesGenerator::KXCDFilesGenerator(const QDir& targetDir, KXOptimizer* optimizer)
    : myTargetDir(targetDir), myOptimizer(optimizer)
{
}

bool KXCDFilesGenerator::makeHelpFiles()
{
    if (!checkFile(makeEmptyFile()))
        return false;
    return checkFile(makePadFile());
}

QString KXCDFilesGenerator::makeEmptyFile()
{
    // Opening with Truncate is enough to create the file or to empty an existing one.
    QFile file(myTargetDir.filePath(DISC_EMPTY_FILE));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.close();
    return DISC_EMPTY_FILE;
}

QString KXCDFilesGenerator::makePadFile()
{
    QFile file(myTargetDir.filePath(DISC_PAD_FILE));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // 1024 blocks of 1024 bytes make 1,048,576 bytes; the loop ends at the first block that fails.
    const QByteArray block(PAD_BLOCK_SIZE, '\0');
    bool written = true;
    for (int i = 0; i < PAD_BLOCK_COUNT && written; ++i)
        written = KXFileHandler::writeAll(file, block);
    file.close();
    // A short pad file (a full disk) would end up on the disc as it is.
    return written ? DISC_PAD_FILE : QString();
}

bool KXCDFilesGenerator::checkFile(const QString& name)
{
    if (!name.isEmpty())
        return true;
    // The failed file's name is gone by now: the warning names the folder.
    writeFileFailed(myTargetDir, QString());
    return false;
}

void KXCDFilesGenerator::writeFileFailed(const QDir& dir, const QString& name)
{
    if (name.isEmpty())
        KXRequestDiskAccess::instance()->writeIntoDirFailed(dir.canonicalPath());
    else
        KXRequestDiskAccess::instance()->writeFileFailed(dir.filePath(name));
}

bool KXCDFilesGenerator::cleanup()
{
    // The jobs are marked undone even if the removal then fails; the result speaks for the removal
    // alone.
    if (myOptimizer)
        myOptimizer->markAllJobsUndone();
    return KXFileHandler::recursiveRemove(myTargetDir.absolutePath());
}
