/*
 * Checks that file names made unique avoid both existing files and names given out earlier, and
 * that the id sequence never goes back.
 */
#include "KXSequenceGenerator.h"
#include "KXUniqueFilenameMaker.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(UniqueFilename, NamesAreFreeOfExistingFilesAndOfNamesHandedOutBefore)
{
    QTemporaryDir folder;
    QFile(folder.filePath(QStringLiteral("X.png"))).open(QIODevice::WriteOnly);
    const QFileInfo first = KXUniqueFilenameMaker::makeUniqueFileName(QFileInfo(folder.filePath(QStringLiteral("X.png"))));
    // No file X_1.png was created in between, so only the memory of the first call leads to
    // X_2.png.
    const QFileInfo second = KXUniqueFilenameMaker::makeUniqueFileName(QFileInfo(folder.filePath(QStringLiteral("X.png"))));
    EXPECT_EQ(first.fileName(), QStringLiteral("X_1.png"));
    EXPECT_EQ(second.fileName(), QStringLiteral("X_2.png"));
    EXPECT_EQ(first.dir(), QDir(folder.path()));
}

TEST(UniqueFilename, ABundleIsMadeUniqueByItsFolder)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("book.xvbk"));
    const QFileInfo unique =
        KXUniqueFilenameMaker::makeUniqueFileName(QFileInfo(folder.filePath(QStringLiteral("book.xvbk/data.vbk"))));
    EXPECT_EQ(unique.fileName(), QStringLiteral("data.vbk"));
    EXPECT_EQ(unique.dir().dirName(), QStringLiteral("book_1.xvbk"));
}

TEST(SequenceGenerator, RestoredIdsKeepTheMaximum)
{
    const int start = KXSequenceGenerator::next();
    KXSequenceGenerator::setCurrent(start + 10);
    KXSequenceGenerator::setCurrent(start + 3);
    // With a start of 5, the current id goes to 15, the later 8 is ignored, and the next one is
    // 16.
    EXPECT_EQ(KXSequenceGenerator::next(), start + 11);
}
