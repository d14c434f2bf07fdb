#include "KXVerifiedFileCopy.h"

#include "KXUniqueFilenameMaker.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <xxhash.h>

namespace {
// Enough tries for every " (n)" that a busy folder might still hand out.
const int MAX_NAME_TRIES = 1000;
// Read-backs side by side; more gain little, as they share the memory bus.
const int VERIFY_THREADS = 4;

QString tr(const char* text)
{
    return QCoreApplication::translate("KXVerifiedFileCopy", text);
}

ssize_t retryingRead(int fd, char* data, size_t size)
{
    ssize_t n;
    do {
        n = ::read(fd, data, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

ssize_t retryingPread(int fd, char* data, size_t size, off_t offset)
{
    ssize_t n;
    do {
        n = ::pread(fd, data, size, offset);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool isFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// A source that is gone mid-copy: removed, or its device unplugged.
bool isGone(int error)
{
    return error == ENOENT || error == EIO || error == ENODEV || error == ENXIO || error == ESTALE;
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : myFd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return myFd; }
    // close(2)'s result; a deferred write error may show only here.
    int reset()
    {
        const int result = myFd >= 0 ? ::close(myFd) : 0;
        myFd = -1;
        return result;
    }

private:
    int myFd;
};

unsigned long long hashOfFile(int fd, qint64* size, bool* ok)
{
    std::vector<char> buffer(KXVerifiedFileCopy::CHUNK_BYTES);
    XXH64_state_t* state = XXH64_createState();
    XXH64_reset(state, 0);
    off_t offset = 0;
    *ok = true;
    for (;;) {
        const ssize_t n = retryingPread(fd, buffer.data(), buffer.size(), offset);
        if (n < 0)
            *ok = false;
        if (n <= 0)
            break;
        XXH64_update(state, buffer.data(), size_t(n));
        offset += n;
    }
    const unsigned long long hash = XXH64_digest(state);
    XXH64_freeState(state);
    *size = offset;
    return hash;
}

// Gives the finished temporary file the first free name: the wanted one,
// else the next unique one beside it. An existing file is never replaced.
int linkToFreeName(const QByteArray& temporary, const QString& wanted, QString* taken)
{
    QString candidate = wanted;
    for (int attempt = 0; attempt < MAX_NAME_TRIES; ++attempt) {
        const QByteArray path = QFile::encodeName(candidate);
        int result = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // File systems without the no-replace rename: a hard link fails
            // on an existing name just as well.
            result = ::link(temporary.constData(), path.constData());
            if (result == 0)
                ::unlink(temporary.constData());
        }
        if (result == 0) {
            *taken = candidate;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
        candidate = KXUniqueFilenameMaker::makeHumanCompatibleUniqueFileName(QFileInfo(wanted)).absoluteFilePath();
    }
    return EEXIST;
}

void syncFolder(const QByteArray& folder)
{
    FileDescriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
}
}

struct KXVerifiedFileCopy::Pending
{
    QString source;
    QString target;
    QByteArray temporary;
    int fd = -1;
    qint64 size = 0;
    unsigned long long hash = 0;
    dev_t device = 0;
    ino_t inode = 0;

    ~Pending()
    {
        if (fd >= 0)
            ::close(fd);
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
    }
};

KXVerifiedFileCopy::KXVerifiedFileCopy()
    : myWrite([](int fd, const char* data, size_t size) { return ::write(fd, data, size); })
{
}

KXVerifiedFileCopy::~KXVerifiedFileCopy()
{
    discardAll();
}

namespace {
KXVerifiedFileCopy::Result failure(KXVerifiedFileCopy::Outcome outcome, int error, const QString& source)
{
    KXVerifiedFileCopy::Result result;
    result.outcome = outcome;
    result.source = source;
    const QString detail = qt_error_string(error);
    switch (outcome) {
    case KXVerifiedFileCopy::Cancelled:
        result.reason = tr("Import abgebrochen");
        break;
    case KXVerifiedFileCopy::SourceGone:
        result.reason = tr("Quelldatei nicht mehr lesbar (%1)").arg(detail);
        break;
    case KXVerifiedFileCopy::SourceUnreadable:
        result.reason = tr("Quelldatei kann nicht gelesen werden (%1)").arg(detail);
        break;
    case KXVerifiedFileCopy::DiskFull:
        result.reason = tr("Kein Platz mehr auf dem Ziellaufwerk");
        break;
    case KXVerifiedFileCopy::VerifyFailed:
        result.reason = tr("Die Kopie stimmt nicht mit der Quelldatei überein");
        break;
    case KXVerifiedFileCopy::WriteFailed:
    case KXVerifiedFileCopy::Written:
    case KXVerifiedFileCopy::Copied:
        result.reason = tr("Schreibfehler (%1)").arg(detail);
        break;
    }
    return result;
}

// Whether the path still names the file that was read: a source removed
// or replaced meanwhile is not the file the user chose any more.
bool stillThere(const QByteArray& path, dev_t device, ino_t inode)
{
    struct stat now;
    return ::stat(path.constData(), &now) == 0 && now.st_ino == inode && now.st_dev == device;
}
}

KXVerifiedFileCopy::Result KXVerifiedFileCopy::writeChunks(int input, int output, const std::atomic<bool>& cancel,
                                                           Pending* pending) const
{
    std::vector<char> buffer(CHUNK_BYTES);
    XXH64_state_t* state = XXH64_createState();
    XXH64_reset(state, 0);
    Result result;
    result.outcome = Written;
    while (result.outcome == Written) {
        if (cancel.load()) {
            result = failure(Cancelled, 0, pending->source);
            break;
        }
        const ssize_t n = retryingRead(input, buffer.data(), buffer.size());
        if (n < 0) {
            result = failure(isGone(errno) ? SourceGone : SourceUnreadable, errno, pending->source);
            break;
        }
        if (n == 0)
            break;
        XXH64_update(state, buffer.data(), size_t(n));
        for (ssize_t done = 0; done < n;) {
            const ssize_t written = myWrite(output, buffer.data() + done, size_t(n - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                const int error = written < 0 ? errno : EIO;
                result = failure(isFull(error) ? DiskFull : WriteFailed, error, pending->source);
                break;
            }
            done += written;
        }
        // Starts the write-back now, so the disk works while the next
        // chunks are read; the batch's sync then finds little left to do.
        ::sync_file_range(output, pending->size, n, SYNC_FILE_RANGE_WRITE);
        pending->size += n;
    }
    pending->hash = XXH64_digest(state);
    XXH64_freeState(state);
    return result;
}

KXVerifiedFileCopy::Result KXVerifiedFileCopy::write(const QString& source, const QString& target,
                                                     const std::atomic<bool>& cancel)
{
    if (cancel.load())
        return failure(Cancelled, 0, source);
    const QByteArray sourcePath = QFile::encodeName(source);
    FileDescriptor input(::open(sourcePath.constData(), O_RDONLY | O_CLOEXEC));
    struct stat sourceStat;
    if (input.get() < 0)
        return failure(isGone(errno) ? SourceGone : SourceUnreadable, errno, source);
    if (::fstat(input.get(), &sourceStat) != 0 || !S_ISREG(sourceStat.st_mode))
        return failure(SourceUnreadable, EISDIR, source);
    ::posix_fadvise(input.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    auto pending = std::make_unique<Pending>();
    pending->source = source;
    pending->target = target;
    pending->device = sourceStat.st_dev;
    pending->inode = sourceStat.st_ino;
    QByteArray pattern = QFile::encodeName(QFileInfo(target).absolutePath()) + '/'
                         + QFile::encodeName(temporaryPrefix()) + "XXXXXX";
    pending->fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (pending->fd < 0)
        return failure(isFull(errno) ? DiskFull : WriteFailed, errno, source);
    pending->temporary = pattern;
    ::fchmod(pending->fd, 0644);

    Result result = writeChunks(input.get(), pending->fd, cancel, pending.get());
    if (result.outcome != Written)
        return result;
    if (!stillThere(sourcePath, pending->device, pending->inode))
        return failure(SourceGone, ENOENT, source);
    // Camera files without a capture time in their metadata are dated by
    // their file time, so the copy keeps the source's.
    const struct timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
    ::futimens(pending->fd, times);
    myPending.append(pending.release());
    result.source = source;
    return result;
}

qint64 KXVerifiedFileCopy::pendingBytes() const
{
    qint64 bytes = 0;
    for (const Pending* pending : myPending)
        bytes += pending->size;
    return bytes;
}

KXVerifiedFileCopy::Result KXVerifiedFileCopy::verify(Pending& pending) const
{
    const QString& source = pending.source;
    // Cheap after the batch's syncfs; still the call that reports this
    // file's own write-back errors.
    if (::fsync(pending.fd) != 0)
        return failure(isFull(errno) ? DiskFull : WriteFailed, errno, source);
    if (!stillThere(QFile::encodeName(source), pending.device, pending.inode))
        return failure(SourceGone, ENOENT, source);
    qint64 readBackSize = 0;
    bool readBack = false;
    const unsigned long long readBackHash = hashOfFile(pending.fd, &readBackSize, &readBack);
    if (!readBack || readBackSize != pending.size || readBackHash != pending.hash)
        return failure(VerifyFailed, EIO, source);
    const int closed = ::close(pending.fd);
    pending.fd = -1;
    if (closed != 0)
        return failure(isFull(errno) ? DiskFull : WriteFailed, errno, source);
    Result result;
    result.outcome = Written;
    result.source = source;
    return result;
}

KXVerifiedFileCopy::Result KXVerifiedFileCopy::name(Pending& pending) const
{
    QString taken;
    const int error = linkToFreeName(pending.temporary, pending.target, &taken);
    if (error != 0)
        return failure(isFull(error) ? DiskFull : WriteFailed, error, pending.source);
    pending.temporary.clear();
    Result result;
    result.outcome = Copied;
    result.source = pending.source;
    result.finalPath = taken;
    return result;
}

QList<KXVerifiedFileCopy::Result> KXVerifiedFileCopy::finishAll()
{
    QList<Result> results;
    if (myPending.isEmpty())
        return results;
    ::syncfs(myPending.first()->fd);
    // Reading back is most of a verification's time and each file's is its
    // own: done side by side, in threads of our own that nothing else in
    // the program can hold up. The names are taken in order afterwards, so
    // that clashes resolve as the files were written.
    std::vector<Result> checks(size_t(myPending.size()));
    std::atomic<int> next{0};
    const auto work = [this, &checks, &next] {
        for (int i = next++; i < myPending.size(); i = next++)
            checks[size_t(i)] = verify(*myPending.at(i));
    };
    const int helpers = std::min(VERIFY_THREADS, myPending.size()) - 1;
    std::vector<std::thread> threads;
    for (int i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    QSet<QByteArray> folders;
    for (int i = 0; i < myPending.size(); ++i) {
        const Result& check = checks[size_t(i)];
        results.append(check.outcome == Written ? name(*myPending.at(i)) : check);
        if (results.last().outcome == Copied)
            folders.insert(QFile::encodeName(QFileInfo(results.last().finalPath).absolutePath()));
    }
    discardAll();
    // The new names themselves reach the disk once per folder.
    for (const QByteArray& folder : qAsConst(folders))
        syncFolder(folder);
    return results;
}

void KXVerifiedFileCopy::discardAll()
{
    qDeleteAll(myPending);
    myPending.clear();
}
