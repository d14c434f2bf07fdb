/*
 * Finds free names by counting up until isTaken() finds neither a file on the disk nor an earlier
 * reservation. Reservations are absolute paths in one set for the whole process.
 * ourHandedOutNamesMutex is held from the first test to the insertion, so two threads cannot
 * settle on the same reserved name.
 */
#include "KXUniqueFilenameMaker.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

namespace {
QMutex ourHandedOutNamesMutex;
QSet<QString>& handedOut()
{
    static QSet<QString> names;
    return names;
}

// The insert goes before the first dot of the name: "a.tar.gz" with "_1" becomes "a_1.tar.gz".
QString withSuffix(const QFileInfo& file, const QString& insert)
{
    const QString suffix = file.completeSuffix();
    const QString base = file.dir().filePath(file.baseName() + insert);
    return suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix;
}
}

// The caller must hold ourHandedOutNamesMutex, as the set is read here without locking.
bool KXUniqueFilenameMaker::isTaken(const QString& path)
{
    return QFileInfo::exists(path) || handedOut().contains(QFileInfo(path).absoluteFilePath());
}

QFileInfo KXUniqueFilenameMaker::makeUniqueFileName(const QFileInfo& file, bool reserve)
{
    // The bundle folder gets the number, the file in it keeps its name. This recursion has to come
    // before the lock, since the mutex is not recursive and would block its own thread.
    if (file.fileName() == QLatin1String("data.vbk") && file.dir().dirName().endsWith(QLatin1String(".xvbk"))) {
        QDir parent = file.dir();
        const QString bundle = parent.dirName();
        parent.cdUp();
        const QFileInfo uniqueBundle = makeUniqueFileName(QFileInfo(parent.filePath(bundle)), reserve);
        return QFileInfo(QDir(uniqueBundle.absoluteFilePath()).filePath(file.fileName()));
    }
    QMutexLocker locker(&ourHandedOutNamesMutex);
    QString candidate = file.absoluteFilePath();
    for (int n = 1; isTaken(candidate); ++n)
        candidate = withSuffix(file, QStringLiteral("_%1").arg(n));
    // Without a reservation the next caller can get the same name as long as no such file exists.
    if (reserve)
        handedOut().insert(QFileInfo(candidate).absoluteFilePath());
    return QFileInfo(candidate);
}

QFileInfo KXUniqueFilenameMaker::makeHumanCompatibleUniqueFileName(const QFileInfo& file, bool reserve)
{
    if (file.fileName() == QLatin1String("data.vbk") && file.dir().dirName().endsWith(QLatin1String(".xvbk")))
        return makeHumanCompatibleUniqueFileName(QFileInfo(file.absolutePath()), reserve);
    QMutexLocker locker(&ourHandedOutNamesMutex);
    QString candidate = file.absoluteFilePath();
    // Starts at 2, because the plain name counts as the first.
    for (int n = 2; isTaken(candidate); ++n)
        candidate = withSuffix(file, QStringLiteral(" (%1)").arg(n));
    if (reserve)
        handedOut().insert(QFileInfo(candidate).absoluteFilePath());
    return QFileInfo(candidate);
}

QDir KXUniqueFilenameMaker::uniqueDirectory(const QDir& parent, const QString& name)
{
    // A folder's whole name is kept (it has no ending to keep behind the
    // number), and a name that ends in " (n)" already counts on from n, so
    // that "Tag (2)" never becomes "Tag (2) (2)".
    static const QRegularExpression numbered(QStringLiteral("^(.+) \\((\\d+)\\)$"));
    const QRegularExpressionMatch match = numbered.match(name);
    const QString stem = match.hasMatch() ? match.captured(1) : name;
    // A taken "Tag (2)" gives the stem "Tag" and n = 2, so "Tag (3)" is tried next; a taken "Tag"
    // starts from 1 and tries "Tag (2)".
    int n = match.hasMatch() ? match.captured(2).toInt() : 1;
    QMutexLocker locker(&ourHandedOutNamesMutex);
    QString candidate = parent.absoluteFilePath(name);
    while (isTaken(candidate))
        candidate = parent.absoluteFilePath(QStringLiteral("%1 (%2)").arg(stem).arg(++n));
    handedOut().insert(candidate);
    parent.mkpath(QFileInfo(candidate).fileName());
    return QDir(candidate);
}
