/*
 * Checks how a photo list is split into parts, thinned to a sample and sorted. The split and
 * subset tests take their numbers from parameter cases and build lists of made-up paths, so no
 * files are needed. The sort test writes real files, because the date order it expects comes from
 * their modification times. Input order matters throughout: results are compared as whole lists,
 * position by position.
 */
#include "KXFoto.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
KXFotoList named(const QStringList& names)
{
    KXFotoList fotos;
    for (const QString& name : names)
        fotos << KXFoto(QStringLiteral("/photos/") + name);
    return fotos;
}

// Names the photos by their index, so an expected subset can be written as plain positions: "3" is
// the fourth photo.
KXFotoList numbered(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString::number(i);
    return named(names);
}

QList<int> sizesOf(const QList<KXFotoList>& parts)
{
    QList<int> sizes;
    for (const KXFotoList& part : parts)
        sizes << part.size();
    return sizes;
}
}

namespace {
// sizes holds the length of each part in order, empty parts included.
struct SplitCase
{
    int fotos;
    int parts;
    QList<int> sizes;
};
}

class FotoListSplit : public ::testing::TestWithParam<SplitCase>
{
};

// Joining the parts must give back the original list, which rules out lost, repeated or reordered
// photos that the sizes alone would not show. With 0 parts there is nothing to join, so an empty
// list is expected.
TEST_P(FotoListSplit, GivesConsecutivePartsThatDifferByOneAtMostLargerFirst)
{
    const KXFotoList fotos = numbered(GetParam().fotos);
    const QList<KXFotoList> parts = fotos.splitEvenly(GetParam().parts);

    EXPECT_EQ(sizesOf(parts), GetParam().sizes);
    KXFotoList joined;
    for (const KXFotoList& part : parts)
        joined << part;
    EXPECT_EQ(joined, GetParam().parts > 0 ? fotos : KXFotoList());
}

// 7 photos in 3 parts give 2 each with 1 left over, which goes to the first part: 3, 2, 2.
INSTANTIATE_TEST_SUITE_P(Cases, FotoListSplit,
                         ::testing::Values(SplitCase{12, 3, {4, 4, 4}}, SplitCase{7, 3, {3, 2, 2}},
                                           SplitCase{2, 4, {1, 1, 0, 0}}, SplitCase{5, 0, {}},
                                           SplitCase{0, 2, {0, 0}}));

namespace {
struct SubsetCase
{
    int fotos;
    int count;
    QStringList expected;
};
}

class FotoListSubset : public ::testing::TestWithParam<SubsetCase>
{
};

TEST_P(FotoListSubset, TakesTheMiddleOfEqualStretchesInOrder)
{
    EXPECT_EQ(numbered(GetParam().fotos).representativeSubset(GetParam().count), named(GetParam().expected));
}

// 10 photos in 4 stretches are 2.5 long, with middles at 1.25, 3.75, 6.25 and 8.75, cut down to 1,
// 3, 6 and 8. A count above the list's size gives the whole list.
INSTANTIATE_TEST_SUITE_P(Cases, FotoListSubset,
                         ::testing::Values(SubsetCase{6, 3, {"1", "3", "5"}}, SubsetCase{10, 1, {"5"}},
                                           SubsetCase{10, 4, {"1", "3", "6", "8"}}, SubsetCase{2, 5, {"0", "1"}},
                                           SubsetCase{4, 0, {}}));

TEST(FotoListSorted, ByDateTakenUsesTheFilesTimeThenTheirNamesAndKeepsUnknownOrders)
{
    QTemporaryDir folder;
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    const auto file = [&folder, &base](const QString& name, int minutes) {
        const QString path = QDir(folder.path()).filePath(name);
        QFile written(path);
        written.open(QIODevice::WriteOnly);
        written.setFileTime(base.addSecs(60 * minutes), QFileDevice::FileModificationTime);
        return KXFoto(path);
    };
    const KXFoto late = file(QStringLiteral("a.jpg"), 30);
    const KXFoto early = file(QStringLiteral("z.jpg"), 10);
    const KXFoto sameTimeB = file(QStringLiteral("b.jpg"), 20);
    const KXFoto sameTimeA = file(QStringLiteral("c.jpg"), 20);
    // Matches none of the orders by date or name expected below, so a sort that does nothing
    // cannot pass for one of them.
    const KXFotoList fotos{late, sameTimeA, early, sameTimeB};

    EXPECT_EQ(fotos.sorted(KXFotoSortDateTaken, true), (KXFotoList{early, sameTimeB, sameTimeA, late}));
    // Descending reverses the tie as well: c.jpg now comes before b.jpg, though both have the same
    // time.
    EXPECT_EQ(fotos.sorted(KXFotoSortDateTaken, false), (KXFotoList{late, sameTimeA, sameTimeB, early}));
    EXPECT_EQ(fotos.sorted(KXFotoSortName, true), (KXFotoList{late, sameTimeB, sameTimeA, early}));
    EXPECT_EQ(fotos.sorted(KXFotoSortRating, true), fotos);
    const KXFotoList inOrder{early, sameTimeB, sameTimeA, late};
    EXPECT_EQ(inOrder.sorted(KXFotoSortDateTaken, true), inOrder);
}
