/*
 * Checks which photos a safe container takes for its own copies, judged by where their paths lie.
 * The photos are never written to disk, so the answer cannot depend on the files.
 */
#include "KXFotoSafeContainer.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FotoSafeContainer, LeavesOutOnlyItsOwnCopies)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    KXFotoSafeContainer safe(dir.filePath(QStringLiteral("safe")));
    const KXFoto copy(dir.filePath(QStringLiteral("safe/sub/a.jpg")));
    // Its folder name begins with "safe" too, so a plain text prefix test would wrongly count it
    // as a copy.
    const KXFoto sibling(dir.filePath(QStringLiteral("safe2/b.jpg")));
    const KXFoto own(dir.filePath(QStringLiteral("c.jpg")));

    EXPECT_EQ(safe.excludeSafeChildren({copy, sibling, own}), (KXFotoList{sibling, own}));
}

TEST(FotoSafeContainer, KnowsItsOwnCopiesInEveryLocation)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    KXFotoSafeContainer safe(dir.filePath(QStringLiteral("safe")));
    const KXFoto copy(dir.filePath(QStringLiteral("safe/sub/a.jpg")));

    EXPECT_TRUE(safe.livesInMyDirectories(copy, 3));
    EXPECT_TRUE(safe.livesInMyDirectories(copy, 1));
    // The same path is found with 3 and with 1 but not with 0, so the second argument counts as
    // well as the path.
    EXPECT_FALSE(safe.livesInMyDirectories(copy, 0));
    EXPECT_FALSE(safe.livesInMyDirectories(KXFoto(dir.filePath(QStringLiteral("safe2/b.jpg"))), 3));
    EXPECT_FALSE(safe.livesInMyDirectories(KXFoto(), 3));
}
