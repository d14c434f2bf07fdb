/*
 * Checks what an import leaves in the target folder when a copy fails or is cancelled. The
 * parameterised cases break the second of four files, either through a replaced write function in
 * this process or on a small tmpfs in a child process, and compare the resulting
 * KXImportCopyOutcome with the expected number of failures. The cancel tests call cancelImport
 * from inside the write function, so that the cancel lands on a known chunk. The write function
 * has to be set before KXImportCopyRun is constructed, because the copy has ended when that
 * constructor returns.
 */
#include "KXImportCopyRun.h"
#include "KXTestPaths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace {

const int FILE_COUNT = 4;
// The first file of this size fits on the 1 MiB tmpfs, the second does not.
const int SMALL_FILE = int(0.75 * KXVerifiedFileCopy::CHUNK_BYTES);
// Two chunks per file: a failure can hit the middle of a file.
const int TWO_CHUNK_FILE = int(1.5 * KXVerifiedFileCopy::CHUNK_BYTES);

// DiskFull, LostBytes and SourceRemoved are injected through the write function. TmpfsFull asks
// for a real full file system and falls back to DiskFull where none can be mounted.
enum class Fault { DiskFull, LostBytes, SourceRemoved, TmpfsFull };

struct FailureCase
{
    // Becomes the suffix of the test's name, so it must be unique and may hold only letters,
    // digits and underscores.
    const char* label;
    Fault fault;
    int fileSize;
    // Failed files: the second one, and those after it when the import stops.
    int failed;
};

class KXImportMappingFailureTest : public ::testing::TestWithParam<FailureCase>
{
protected:
    QTemporaryDir root;
    // Built from root, so it must stay declared after it: members are initialised in order of
    // declaration.
    QDir sources{root.filePath(QStringLiteral("card"))};
    KXFotoList photos;

    void SetUp() override
    {
        QDir().mkpath(sources.path());
        for (int i = 0; i < FILE_COUNT; ++i) {
            const QString path = sources.filePath(QStringLiteral("P%1.JPG").arg(i));
            writeBytes(path, patternBytes(i, GetParam().fileSize));
            photos << KXFoto(path);
        }
    }

    // Fails the first write of the second file the way the fault happens
    // on a real system.
    KXVerifiedFileCopy::WriteFunction faultyWrite(Fault fault)
    {
        // Chunks per file, rounded up: 1.5 chunks give 2, 0.75 give 1. With one write per chunk,
        // write number chunks + 1 is the first of the second file, so the third write for
        // two-chunk files and the second for small ones.
        const int chunks = int((GetParam().fileSize + KXVerifiedFileCopy::CHUNK_BYTES - 1) / KXVerifiedFileCopy::CHUNK_BYTES);
        // Shared, so that copies of the lambda go on counting together and the count can change
        // inside a lambda that is not mutable.
        auto calls = std::make_shared<int>(0);
        const QByteArray victim = QFile::encodeName(photos.at(1).path());
        return [calls, chunks, fault, victim](int fd, const char* data, size_t size) -> ssize_t {
            if (++*calls != chunks + 1)
                return ::write(fd, data, size);
            switch (fault) {
            case Fault::DiskFull:
            case Fault::TmpfsFull:
                errno = ENOSPC;
                return -1;
            case Fault::LostBytes:
                // A device that reports the whole chunk but keeps half.
                return ::write(fd, data, size / 2) < 0 ? -1 : ssize_t(size);
            // The write itself succeeds. The failure has to be noticed from the missing source,
            // not from a write error.
            case Fault::SourceRemoved:
                ::unlink(victim.constData());
                return ::write(fd, data, size);
            }
            return -1;
        };
    }

    KXImportCopyOutcome copyInThisProcess(Fault fault)
    {
        const QDir target(root.filePath(QStringLiteral("target")));
        KXImportMapping* mapping = new KXImportMapping;
        mapping->configure(photos, target);
        mapping->copier().setWriteFunction(faultyWrite(fault));
        const KXImportCopyRun run(mapping);
        const KXImportCopyOutcome outcome = KXImportCopyOutcome::of(*mapping, photos, target, run);
        // The run does not delete the mapping. It may go only after the outcome has been read from
        // it.
        delete mapping;
        return outcome;
    }

    // Onto a real 1 MiB tmpfs, mounted by a child in a namespace of its own;
    // where no such namespace may be made, the disk-full error is injected.
    KXImportCopyOutcome copyOntoTmpfs()
    {
        // Tries the same unshare options on a harmless command first. A missing unshare program
        // also gives a non-zero result here and leads to the injected error.
        const bool mayUnshare = qEnvironmentVariableIsEmpty("KX_IMPORTER_NO_UNSHARE")
            && QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")}) == 0;
        if (!mayUnshare)
            return copyInThisProcess(Fault::DiskFull);
        const QString mountPoint = root.filePath(QStringLiteral("tmpfs"));
        QDir().mkpath(mountPoint);
        QProcess child;
        const QString helper = KXTestPaths::built(QStringLiteral("kximporter_diskfull_helper"));
        // The mount exists only in the child's namespace, so this process would find the folder
        // empty. The child therefore inspects the copies itself and sends the outcome back as
        // text.
        child.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), helper, sources.path(), mountPoint});
        child.waitForFinished(60000);
        // The helper exits with 2 for a wrong argument count and with 3 when the mount fails, so
        // its error output is shown with the code.
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().constData();
        return KXImportCopyOutcome::fromText(child.readAllStandardOutput());
    }
};

TEST_P(KXImportMappingFailureTest, NoFinalNameHoldsAWrongCopyAndFailuresStayUnregistered)
{
    const Fault fault = GetParam().fault;
    const KXImportCopyOutcome outcome = fault == Fault::TmpfsFull ? copyOntoTmpfs() : copyInThisProcess(fault);

    // Even an import that stops early reports completion, and does so once.
    EXPECT_EQ(outcome.completions, 1);
    // Fatal, because the next line reads the first entry, which an empty list does not have.
    ASSERT_EQ(outcome.failed.size(), GetParam().failed) << outcome.toText().constData();
    EXPECT_TRUE(outcome.failed.first().startsWith(photos.at(1).path() + QStringLiteral(" | ")));
    for (const QString& failure : outcome.failed) {
        EXPECT_FALSE(failure.section(QStringLiteral(" | "), 1).isEmpty()) << qPrintable(failure);
        // An entry reads "path | reason". The part before the separator is the source path, which
        // must not also be listed as copied.
        EXPECT_FALSE(outcome.copied.contains(failure.section(QStringLiteral(" | "), 0, 0))) << qPrintable(failure);
    }
    // With four files, three failures leave 1 copy and the single failure of LostBytes leaves 3.
    EXPECT_EQ(outcome.copied.size(), FILE_COUNT - GetParam().failed);
    EXPECT_TRUE(outcome.wrongFinalFiles.isEmpty()) << qPrintable(outcome.wrongFinalFiles.join(QLatin1Char(' ')));
    // A final file beyond the copied ones would be a failed copy that kept its final name.
    EXPECT_EQ(outcome.finalFiles, outcome.copied.size());
    EXPECT_EQ(outcome.temporaryFiles, 0);
}

// A full disk or a vanished source ends the import, so files two to four all fail. Lost bytes
// concern one file only, and the import goes on with the third.
INSTANTIATE_TEST_SUITE_P(
    Faults, KXImportMappingFailureTest,
    ::testing::Values(FailureCase{"DiskFull", Fault::DiskFull, TWO_CHUNK_FILE, FILE_COUNT - 1},
                      FailureCase{"TmpfsFull", Fault::TmpfsFull, SMALL_FILE, FILE_COUNT - 1},
                      FailureCase{"LostBytes", Fault::LostBytes, TWO_CHUNK_FILE, 1},
                      FailureCase{"SourceRemovedWhileCopied", Fault::SourceRemoved, TWO_CHUNK_FILE, FILE_COUNT - 1}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

TEST(KXImportMappingCancelTest, CancelInsideALargeFileStopsWithinAChunkAndLeavesNothing)
{
    QTemporaryDir root;
    const QDir target(root.filePath(QStringLiteral("target")));
    const QString large = root.filePath(QStringLiteral("A_VIDEO.MP4"));
    writeBytes(large, patternBytes(1, 8 * int(KXVerifiedFileCopy::CHUNK_BYTES)));
    const QString small = root.filePath(QStringLiteral("B.JPG"));
    writeBytes(small, "b");
    KXImportMapping* mapping = new KXImportMapping;
    mapping->configure({KXFoto(large), KXFoto(small)}, target);
    // Counted in the copy thread, read here once it has stopped.
    auto writes = std::make_shared<std::atomic<int>>(0);
    mapping->copier().setWriteFunction([mapping, writes](int fd, const char* data, size_t size) {
        // Cancels during the first of eight chunks, before that chunk has been written.
        if (++*writes == 1)
            mapping->cancelImport();
        return ::write(fd, data, size);
    });

    const KXImportCopyRun run(mapping);

    EXPECT_EQ(run.cancellations, 1);
    EXPECT_EQ(run.completions, 0);
    // The chunk being written may finish and one more may slip through, but not the remaining six.
    EXPECT_LE(*writes, 2);
    EXPECT_TRUE(mapping->copiedSourceFotos().isEmpty());
    // Hidden files are listed too, so a temporary file with a leading dot would also be found.
    EXPECT_TRUE(target.entryList(QDir::Files | QDir::Hidden).isEmpty());
    delete mapping;
}

TEST(KXImportMappingCancelTest, CancelBetweenFilesKeepsTheWholeCopiesOfTheUnfinishedBatch)
{
    QTemporaryDir root;
    const QDir target(root.filePath(QStringLiteral("target")));
    KXFotoList photos;
    for (int i = 0; i < FILE_COUNT; ++i) {
        const QString path = root.filePath(QStringLiteral("P%1.JPG").arg(i));
        writeBytes(path, patternBytes(i, SMALL_FILE));
        photos << KXFoto(path);
    }
    KXImportMapping* mapping = new KXImportMapping;
    mapping->configure(photos, target);
    // One write a file: the third file is cut off while the first two wait,
    // written whole, for the batch's check.
    auto writes = std::make_shared<std::atomic<int>>(0);
    mapping->copier().setWriteFunction([mapping, writes](int fd, const char* data, size_t size) {
        // Writes 1 and 2 are the whole of P0 and P1, write 3 belongs to P2, and P3 is not reached.
        if (++*writes == 3)
            mapping->cancelImport();
        return ::write(fd, data, size);
    });

    const KXImportCopyRun run(mapping);

    EXPECT_EQ(run.cancellations, 1);
    EXPECT_EQ(run.completions, 0);
    const KXFotoList copied = mapping->copiedSourceFotos();
    // Sorted by name, so that the comparison does not depend on the order in which the copies are
    // reported.
    EXPECT_EQ(copied.sorted(KXFotoSortName, true), (KXFotoList{photos.at(0), photos.at(1)}));
    const QStringList finals = target.entryList(QDir::Files);
    EXPECT_EQ(finals.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(fileBytes(mapping->targetOf(photos.at(i)).path()), fileBytes(photos.at(i).path()));
    EXPECT_TRUE(temporaryFiles(target).isEmpty());
    delete mapping;
}

}
