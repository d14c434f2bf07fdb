/*
 * Removes, copies and writes files through static functions that keep no state and answer with a
 * plain true or false. The functions that walk a folder carry on after a failed entry and report
 * the failure at the end. writeAll() goes past Qt to the system and hands out an errno, which
 * KXFileErrorText::of() can put into words.
 */
#include "KXFileHandler.h"

#include "KXErrorHistory.h"

#include <QByteArray>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

bool KXFileHandler::recursiveRemove(const QString& path, bool keepRoot)
{
    QFileInfo info(path);
    if (!info.exists())
        return true;
    // isDir() follows links, so without the link test the contents of a linked folder would be
    // deleted. A file or link is removed even with keepRoot.
    if (!info.isDir() || info.isSymLink())
        return QFile::remove(path);
    QDir dir(path);
    if (!keepRoot)
        return dir.removeRecursively();
    bool ok = true;
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The call stands left of the &&, so it still runs once ok is false; the other way round, the
    // first failure would spare all later entries.
    for (const QFileInfo& entry : entries)
        ok = recursiveRemove(entry.absoluteFilePath(), false) && ok;
    return ok;
}

bool KXFileHandler::copyFile(const QString& from, const QString& to, KXErrorHistory* history)
{
    // QFile::copy() refuses to overwrite, so an existing target has to go first.
    if (QFileInfo(to).exists())
        QFile::remove(to);
    if (QFile::copy(from, to))
        return true;
    if (history)
        history->append(256, QStringLiteral("Die Datei „%1“ konnte nicht nach „%2“ kopiert werden.")
                                 .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)));
    return false;
}

bool KXFileHandler::copyTree(const QString& from, const QString& to, const QStringList& exclusions)
{
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    bool ok = true;
    const auto entries = source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // A target inside the source would copy itself without end.
        if (exclusions.contains(entry.fileName()) || entry.absoluteFilePath() == QFileInfo(to).absoluteFilePath())
            continue;
        const QString target = QDir(to).filePath(entry.fileName());
        // The exclusions go down with each call and so hold at every depth. A linked folder is not
        // descended into, since a link to a parent would recurse without end.
        ok = (entry.isDir() && !entry.isSymLink() ? copyTree(entry.absoluteFilePath(), target, exclusions)
                                                  : copyFile(entry.absoluteFilePath(), target))
             && ok;
    }
    return ok;
}

bool KXFileHandler::writeAll(QFileDevice& device, const QByteArray& content, int* systemError)
{
    // Failures that bring no errno of their own get a fitting one at the call. On success
    // systemError stays untouched, so the caller should set it to 0 beforehand.
    const auto fail = [systemError](int code) {
        if (systemError)
            *systemError = code;
        return false;
    };
    // Whatever Qt holds in its buffer goes first.
    if (!device.flush())
        return fail(EIO);
    const int handle = device.handle();
    if (handle < 0)
        return fail(EBADF);
    qint64 written = 0;
    // write() may take less than it was offered: if 6 of 10 bytes go, the next round offers the
    // last 4 from offset 6. Empty content skips the loop and counts as written.
    while (written < content.size()) {
        const ssize_t step = ::write(handle, content.constData() + written, size_t(content.size() - written));
        // A signal came before any byte was written, so the same piece is offered again.
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return fail(step < 0 ? errno : ENOSPC);
        written += step;
    }
    return true;
}
