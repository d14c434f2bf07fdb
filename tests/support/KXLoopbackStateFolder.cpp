/*
 * Holds one JSON object on disk between runs, together with a helper that replaces single files
 * whole. open() has to succeed first: it sets the path that isOpen(), save() and ordersFolder()
 * depend on, and remembers the bytes it read. save() compares against those bytes and goes through
 * writeFile() only when something changed. writeFile() and ownerOnly() are static and work on a
 * path without an open folder.
 */
#include "KXLoopbackStateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char* const STATE_FILE = "state.json";
const char* const ORDERS_FOLDER = "orders";
const int STATE_FORMAT = 1;

// The rename of a new file lasts only once its folder is on the disk too.
bool syncFolder(const QString& path)
{
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return false;
    // The result is kept so that the descriptor is closed after a failed sync too.
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}
}

bool KXLoopbackStateFolder::open(const QString& path, QJsonObject* state, QString* error)
{
    const QString folder = QDir(path).absolutePath();
    // Asked before mkpath(), after which the folder exists in any case; only a folder made here
    // has its permissions narrowed.
    const bool made = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder) ||
        (made && !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) ||
        !QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(ORDERS_FOLDER))) {
        *error = QStringLiteral("cannot make the state folder %1").arg(folder);
        return false;
    }
    QFile file(folder + QLatin1Char('/') + QLatin1String(STATE_FILE));
    *state = QJsonObject();
    QByteArray bytes;
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(file.fileName());
            return false;
        }
        bytes = file.readAll();
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        // An empty or broken file gives no object, and a missing "format" reads as 0, so both are
        // refused instead of being taken for a new folder.
        if (!document.isObject() || document.object().value(QStringLiteral("format")).toInt() != STATE_FORMAT) {
            *error = QStringLiteral("%1 is no state of format %2").arg(file.fileName()).arg(STATE_FORMAT);
            return false;
        }
        *state = document.object();
        // A folder made by someone else may have given it to everyone.
        if (!ownerOnly(file.fileName())) {
            *error = QStringLiteral("cannot make %1 the owner's only").arg(file.fileName());
            return false;
        }
    }
    // Set only after every check has passed, so a failed open() does not switch saving on.
    myPath = folder;
    // Empty for a new folder, which no JSON text equals, so the first save() writes.
    myWritten = bytes;
    return true;
}

bool KXLoopbackStateFolder::save(const QJsonObject& state)
{
    if (!isOpen())
        return true;
    QJsonObject stamped = state;
    stamped.insert(QStringLiteral("format"), STATE_FORMAT);
    // QJsonObject keeps its keys sorted, so equal states give equal bytes and the comparison below
    // holds.
    const QByteArray bytes = QJsonDocument(stamped).toJson(QJsonDocument::Indented);
    if (bytes == myWritten)
        return true;
    if (!writeFile(myPath + QLatin1Char('/') + QLatin1String(STATE_FILE), bytes))
        return false;
    // Updated only after a successful write; after a failure the next save() of the same state
    // tries again.
    myWritten = bytes;
    return true;
}

bool KXLoopbackStateFolder::ownerOnly(const QString& path)
{
    return ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) == 0;
}

QString KXLoopbackStateFolder::ordersFolder() const
{
    return isOpen() ? myPath + QLatin1Char('/') + QLatin1String(ORDERS_FOLDER) : QString();
}

bool KXLoopbackStateFolder::writeFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // The new bytes go to a temporary file until commit(). They must be flushed from Qt's buffer
    // before fsync(), which sees only what the system already has.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Whoever made the folder, and whatever the mask of the process: the
    // owner's only, before the file takes its place.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0 ||
        ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    // False can also mean that the new file is in place but its folder could not be synced.
    return file.commit() && syncFolder(folder);
}
