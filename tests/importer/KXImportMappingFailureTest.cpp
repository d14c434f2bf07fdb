#include "KXImportCopyRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace {

const int FILE_COUNT = 4;
// Two chunks per file: a failure can hit the middle of a file.
const int FILE_SIZE = int(1.5 * KXVerifiedFileCopy::CHUNK_BYTES);
// The first chunk of the second file (files are copied in name order).
const int FAILING_WRITE = 3;

enum class Fault { DiskFull, LostBytes, SourceRemoved };

struct FailureCase
{
    const char* label;
    Fault fault;
    // Failed files: the hit one, and those after it when the import stops.
    int failed;
};

class KXImportMappingFailureTest : public ::testing::TestWithParam<FailureCase>
{
protected:
    QTemporaryDir root;
    QDir target{root.filePath(QStringLiteral("target"))};
    KXFotoList photos;
    QHash<QString, QByteArray> original;

    void SetUp() override
    {
        for (int i = 0; i < FILE_COUNT; ++i) {
            const QString path = root.filePath(QStringLiteral("P%1.JPG").arg(i));
            writeBytes(path, patternBytes(i, FILE_SIZE));
            photos << KXFoto(path);
            original.insert(path, fileBytes(path));
        }
    }

    // Fails the chosen write the way the fault happens on a real system.
    KXVerifiedFileCopy::WriteFunction faultyWrite(Fault fault)
    {
        auto calls = std::make_shared<int>(0);
        const QByteArray victim = QFile::encodeName(photos.at(1).path());
        return [calls, fault, victim](int fd, const char* data, size_t size) -> ssize_t {
            if (++*calls != FAILING_WRITE)
                return ::write(fd, data, size);
            switch (fault) {
            case Fault::DiskFull:
                errno = ENOSPC;
                return -1;
            case Fault::LostBytes:
                // A device that reports the whole chunk but keeps half.
                return ::write(fd, data, size / 2) < 0 ? -1 : ssize_t(size);
            case Fault::SourceRemoved:
                ::unlink(victim.constData());
                return ::write(fd, data, size);
            }
            return -1;
        };
    }
};

TEST_P(KXImportMappingFailureTest, NoFinalNameHoldsAWrongCopyAndFailuresStayUnregistered)
{
    KXImportMapping* mapping = new KXImportMapping;
    mapping->configure(photos, target);
    mapping->copier().setWriteFunction(faultyWrite(GetParam().fault));

    const KXImportCopyRun run(mapping);

    EXPECT_EQ(run.completions, 1);
    const QList<KXImportFailure> failures = mapping->failures();
    ASSERT_EQ(failures.size(), GetParam().failed);
    EXPECT_EQ(failures.first().source, photos.at(1));
    for (const KXImportFailure& failure : failures)
        EXPECT_FALSE(failure.reason.isEmpty());
    const KXFotoList copied = mapping->copiedSourceFotos();
    EXPECT_EQ(copied.size(), FILE_COUNT - GetParam().failed);
    for (const KXImportFailure& failure : failures)
        EXPECT_FALSE(copied.contains(failure.source));
    for (const QString& name : target.entryList(QDir::Files)) {
        const KXFoto copy(target.filePath(name));
        bool fromASource = false;
        for (const KXFoto& photo : photos)
            fromASource = fromASource || mapping->targetOf(photo) == copy;
        ASSERT_TRUE(fromASource) << qPrintable(name);
        for (const KXFoto& photo : photos) {
            if (mapping->targetOf(photo) == copy) {
                EXPECT_EQ(fileBytes(copy.path()), original.value(photo.path())) << qPrintable(name);
            }
        }
    }
    EXPECT_EQ(target.entryList(QDir::Files).size(), copied.size());
    EXPECT_TRUE(temporaryFiles(target).isEmpty());
    delete mapping;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, KXImportMappingFailureTest,
    ::testing::Values(FailureCase{"DiskFull", Fault::DiskFull, FILE_COUNT - 1},
                      FailureCase{"LostBytes", Fault::LostBytes, 1},
                      FailureCase{"SourceRemovedWhileCopied", Fault::SourceRemoved, FILE_COUNT - 1}),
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
    auto writes = std::make_shared<int>(0);
    mapping->copier().setWriteFunction([mapping, writes](int fd, const char* data, size_t size) {
        if (++*writes == 1)
            mapping->cancelImport();
        return ::write(fd, data, size);
    });

    const KXImportCopyRun run(mapping);

    EXPECT_EQ(run.cancellations, 1);
    EXPECT_EQ(run.completions, 0);
    EXPECT_LE(*writes, 2);
    EXPECT_TRUE(mapping->copiedSourceFotos().isEmpty());
    EXPECT_TRUE(target.entryList(QDir::Files | QDir::Hidden).isEmpty());
    delete mapping;
}

}
