#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <sys/types.h>

// Copies files so that a file under a final name is always a complete,
// checked copy. A source is opened read-only. Its bytes go in 1 MiB chunks
// to a hidden temporary file in the target folder, the cancel flag is tested
// before each chunk (write). The written files are then synced to the disk
// together, read back, and size and xxHash64 must equal those of the bytes
// read from the source; only then does each take its final name, without
// ever replacing a file (renameat2 with RENAME_NOREPLACE, else link and
// unlink); a taken name gives way to the next unique one (finishAll).
// Whatever fails, the temporary file goes.
//
// Syncing a batch at once costs one flush of the file system instead of
// one per file and one per folder entry, which for many photo-sized files
// is most of the time a copy takes.
class KXVerifiedFileCopy
{
public:
    enum Outcome {
        Copied,
        Written,        // complete in its temporary file, waiting for finishAll
        Cancelled,
        SourceGone,     // the source vanished or could no longer be read (card pulled)
        SourceUnreadable,
        DiskFull,
        WriteFailed,
        VerifyFailed,
    };

    struct Result
    {
        Outcome outcome = WriteFailed;
        QString source;
        QString finalPath;   // the name the copy took, when copied
        QString reason;      // German, for the list of failed files
    };

    // Writes as write(2) does; a seam for tests that need a full disk or a
    // device that loses bytes.
    using WriteFunction = std::function<ssize_t(int fd, const char* data, size_t size)>;

    static const qint64 CHUNK_BYTES = 1 << 20;

    KXVerifiedFileCopy();
    ~KXVerifiedFileCopy();
    KXVerifiedFileCopy(const KXVerifiedFileCopy&) = delete;
    KXVerifiedFileCopy& operator=(const KXVerifiedFileCopy&) = delete;

    void setWriteFunction(const WriteFunction& write) { myWrite = write; }

    // Writes source into a temporary file beside target: Written, or the
    // failure (nothing left behind then).
    Result write(const QString& source, const QString& target, const std::atomic<bool>& cancel);
    int pendingFiles() const { return myPending.size(); }
    qint64 pendingBytes() const;
    // Syncs, verifies and names every written file, in the order written.
    QList<Result> finishAll();
    // Removes every written file that is not finished.
    void discardAll();

    // Failures after which the next files cannot succeed either.
    static bool stopsImport(Outcome outcome) { return outcome == SourceGone || outcome == DiskFull; }
    // The start of the temporary files' names in the target folder.
    static QString temporaryPrefix() { return QStringLiteral(".kximport-"); }

private:
    struct Pending;
    Result writeChunks(int input, int output, const std::atomic<bool>& cancel, Pending* pending) const;
    // Synced, unchanged source, read back equal: Written, else the failure.
    Result verify(Pending& pending) const;
    Result name(Pending& pending) const;

    WriteFunction myWrite;
    QList<Pending*> myPending;
};
