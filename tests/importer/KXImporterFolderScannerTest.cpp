#include "KXImporterFolderScanner.h"

#include <QFile>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

void writeEmptyPhotos(const QTemporaryDir& folder, const QString& prefix, int count)
{
    for (int i = 0; i < count; ++i) {
        QFile file(folder.filePath(QStringLiteral("%1_%2.JPG").arg(prefix).arg(i, 4, 10, QLatin1Char('0'))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
}

// A source changed while its folder is scanned: whatever the older scan had
// reached, only the newer folder's list is handed out, once, and the dropped
// scan announces nothing.
TEST(KXImporterFolderScannerTest, OnlyTheNewestScanIsHandedOutOnce)
{
    QTemporaryDir large;
    QTemporaryDir small;
    writeEmptyPhotos(large, QStringLiteral("OLD"), 300);
    writeEmptyPhotos(small, QStringLiteral("NEW"), 2);
    auto scanner = std::make_unique<KXImporterFolderScanner>();
    // Counted in this thread, as the screen receives it.
    QObject receiver;
    int scanned = 0;
    QObject::connect(scanner.get(), &KXImporterFolderScanner::scanned, &receiver, [&scanned] { ++scanned; });

    scanner->start(QDir(large.path()));
    scanner->start(QDir(small.path()));
    ASSERT_TRUE(QTest::qWaitFor([&scanned] { return scanned > 0; }, 30000));

    KXFotoInfoList infos;
    ASSERT_TRUE(scanner->takeResult(&infos));
    ASSERT_EQ(infos.size(), 2);
    EXPECT_TRUE(infos.at(0).foto.path().endsWith(QStringLiteral("NEW_0000.JPG")));
    EXPECT_FALSE(scanner->takeResult(&infos));
    // Waits for every scan still running.
    scanner.reset();
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(scanned, 1);
}

}
