/*
 * Hands out names for production files that are free both on disk and among the names issued
 * earlier. The folder comes from currentFolder, and one mutex guards the replacement folder and
 * the issued names. As no file is created here, the issued names are what keeps two callers apart
 * until their files are written.
 */
#include "KXImageDiskHandling.h"

#include "KXDirectoryConfig.h"

namespace {
// Only the last dot separates the suffix: "a.b.jpg" with 2 becomes "a.b_2.jpg".
QString numbered(const QString& name, int number)
{
    const QFileInfo requested(name);
    const QString base = requested.completeBaseName();
    const QString suffix = requested.suffix();
    const QString numberedBase = base + QLatin1Char('_') + QString::number(number);
    return suffix.isEmpty() ? numberedBase : numberedBase + QLatin1Char('.') + suffix;
}

// Names are compared as lower-case absolute paths.
QString issuedKey(const QDir& folder, const QString& name)
{
    return QDir::cleanPath(folder.absoluteFilePath(name)).toLower();
}
}

QDir KXImageDiskHandling::preparationDirectory() const
{
    QMutexLocker lock(&myMutex);
    const QString folder = currentFolder();
    QDir().mkpath(folder);
    return QDir(folder);
}

QFileInfo* KXImageDiskHandling::uniqueFileInPreparationDirectory(const QString& name)
{
    QMutexLocker lock(&myMutex);
    const QString folderPath = currentFolder();
    QDir().mkpath(folderPath);
    const QDir folder(folderPath);
    // A file of the name in another case counts as well: the order may go
    // onto a disc or a server whose names ignore case.
    QSet<QString> present;
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        present.insert(entry.toLower());
    QString candidate = name;
    // Each round numbers the requested name, not the last candidate, so "I_1.jpg" is followed by
    // "I_2.jpg" and not by "I_1_2.jpg".
    for (int number = 1; present.contains(candidate.toLower()) || myIssuedPaths.contains(issuedKey(folder, candidate));
         ++number)
        candidate = numbered(name, number);
    // Recorded while the lock is still held, so that a second thread cannot pick the same
    // candidate.
    myIssuedPaths.insert(issuedKey(folder, candidate));
    return new QFileInfo(folder.absoluteFilePath(candidate));
}

void KXImageDiskHandling::useTempDir(const QDir& dir)
{
    QMutexLocker lock(&myMutex);
    myTempDir = dir.absolutePath();
}

void KXImageDiskHandling::resetTempDir()
{
    QMutexLocker lock(&myMutex);
    myTempDir.clear();
}

// The callers hold myMutex already; it is not recursive, so locking it here again would deadlock.
QString KXImageDiskHandling::currentFolder() const
{
    if (!myTempDir.isEmpty())
        return myTempDir;
    return KXDirectoryConfig::temporaryDirectory() + QStringLiteral("/preparation");
}
