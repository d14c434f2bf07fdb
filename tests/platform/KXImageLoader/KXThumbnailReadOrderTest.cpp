/*
 * Checks the order in which queued thumbnail reads are handed out. Keys are added with a later
 * flag and a frame side, some are promoted, and drained() then takes them out one by one for
 * comparison with the expected list. Shown keys come before later ones, bigger sides before
 * smaller, and equal ones in the order they were asked for.
 */
#include "KXThumbnailReadOrder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
QStringList drained(KXThumbnailReadOrder& order)
{
    QStringList keys;
    while (!order.isEmpty()) {
        keys << order.first();
        // first() leaves the key in place, so without removing it the loop would not end.
        order.remove(keys.last());
    }
    return keys;
}

struct Asked
{
    const char* key;
    bool later;
    int side;
};

struct OrderCase
{
    const char* name;
    std::vector<Asked> asked;
    // Asked again by a view in front.
    std::vector<const char*> promoted;
    QStringList read;
};

class ThumbnailReadOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(ThumbnailReadOrder, ReadsShownBeforeLaterBiggerFirstThenAsAsked)
{
    const OrderCase& c = GetParam();
    KXThumbnailReadOrder order;
    for (const Asked& asked : c.asked)
        order.add(QString::fromLatin1(asked.key), asked.later, asked.side);
    // Promotion keeps a key's place in the asking order: b was added before c, so it is read
    // before it. An unknown key such as "missing" adds nothing.
    for (const char* key : c.promoted)
        order.promote(QString::fromLatin1(key));
    EXPECT_EQ(drained(order), c.read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThumbnailReadOrder,
    ::testing::Values(
        OrderCase{"FirstAskedFirstRead", {{"a", false, 64}, {"b", false, 64}, {"c", false, 64}}, {}, {"a", "b", "c"}},
        OrderCase{"BiggerFrameFirst", {{"a", false, 64}, {"b", false, 256}, {"c", false, 128}}, {}, {"b", "c", "a"}},
        OrderCase{"ShownBeforeLater", {{"a", true, 512}, {"b", false, 64}, {"c", true, 64}}, {}, {"b", "a", "c"}},
        OrderCase{"PromotedJoinsTheShown",
                  {{"a", true, 64}, {"b", true, 64}, {"c", false, 64}},
                  {"b", "missing", "c"},
                  {"b", "c", "a"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(ThumbnailReadOrderKeys, ARemovedOrClearedKeyIsNotReadAndAKeyAskedAgainStandsOnce)
{
    KXThumbnailReadOrder order;
    order.add(QStringLiteral("a"), true, 64);
    order.add(QStringLiteral("b"), true, 64);
    // Asking again without the later flag moves the waiting key to the shown ones instead of
    // adding it twice.
    order.add(QStringLiteral("a"), false, 64);
    order.remove(QStringLiteral("b"));
    EXPECT_FALSE(order.firstIsLater());
    EXPECT_EQ(drained(order), QStringList{QStringLiteral("a")});
    order.add(QStringLiteral("c"), false, 64);
    order.clear();
    EXPECT_TRUE(order.isEmpty());
    // An empty order answers with an empty key, so first() may be called without checking.
    EXPECT_TRUE(order.first().isEmpty());
}
}
