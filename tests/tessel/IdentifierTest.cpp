#include "collection/ObjectList.h"
#include "data/IdentifierDigest.h"
#include "data/IdentifierFactory.h"
#include "data/IdentifierGroups.h"
#include "data/MediaIdTexts.h"
#include "data/TypedIdentifier.h"
#include "runtime/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tessel;

namespace {

Ref<ObjectList> ids(std::initializer_list<const char16_t*> values)
{
    std::vector<Ref<Object>> elements;
    for (const char16_t* value : values)
        elements.push_back(make<MediaId>(value));
    return ObjectList::readOnly(std::move(elements));
}

std::u16string generated(std::initializer_list<const char16_t*> values)
{
    return MomentIdFactory::instance().generate(*ids(values))->value();
}

class BlankIdentifier : public testing::TestWithParam<std::u16string> {};

TEST_P(BlankIdentifier, IsRejectedWithTheIdentifierMessage)
{
    try {
        make<MediaId>(GetParam());
        FAIL() << "accepted a blank identifier";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Requires a non blank String as identifier");
    }
}

INSTANTIATE_TEST_SUITE_P(WhiteSpaceSet, BlankIdentifier,
                         testing::Values(u"", u" ", u"\t\n\r\v\f", u"\u001C\u001F", u"\u00A0\u1680\u2000\u200A",
                                         u"\u2028\u2029\u202F\u205F\u3000"));

TEST(Identifier, KeepsSpacesAroundALetterAndTreatsNextLineAsText)
{
    EXPECT_EQ(make<MediaId>(u" a ")->value(), u" a ");
    EXPECT_NO_THROW(make<MediaId>(u"\u0085"));
}

TEST(Identifier, OrdersByLowByteFirst)
{
    EXPECT_LT(make<MediaId>(u"\u0101")->compareTo(*make<MediaId>(u"a")), 0);
    EXPECT_GT(make<MediaId>(u"ab")->compareTo(*make<MediaId>(u"a")), 0);
    EXPECT_LT(make<MediaId>(u"a")->compareTo(*make<MediaId>(u"b")), 0);
    EXPECT_EQ(make<MediaId>(u"a1")->compareTo(*make<MediaId>(u"a1")), 0);
    // Long ids differing after a shared prefix of several units.
    EXPECT_LT(make<MediaId>(u"IMG_100001\u0101")->compareTo(*make<MediaId>(u"IMG_100001a")), 0);
    EXPECT_LT(make<MediaId>(u"IMG_10000\u0161x")->compareTo(*make<MediaId>(u"IMG_10000\u0261a")), 0);
    EXPECT_GT(make<MediaId>(u"IMG_100002.jpg")->compareTo(*make<MediaId>(u"IMG_100001.jpg")), 0);
    EXPECT_GT(make<MediaId>(u"IMG_100001.jpg")->compareTo(*make<MediaId>(u"IMG_100001")), 0);
    EXPECT_EQ(make<MediaId>(u"IMG_100001.jpg")->compareTo(*make<MediaId>(u"IMG_100001.jpg")), 0);
}

TEST(Identifier, ClassesWithTheSameValueDifferButHashAlike)
{
    auto event = make<EventId>(u"x");
    auto moment = make<MomentId>(u"x");
    EXPECT_FALSE(event->equals(moment.get()));
    EXPECT_FALSE(event->equals(nullptr));
    EXPECT_TRUE(event->equals(make<EventId>(u"x").get()));
    EXPECT_EQ(event->hashCode(), moment->hashCode());
    EXPECT_EQ(make<MediaId>(u"a")->hashCode(), 97);
    EXPECT_EQ(moment->toString(), u"MomentId(value=x)");
}

TEST(IdentifierGeneration, EmptyListGivesTheDigestOfEmptyInput)
{
    EXPECT_EQ(generated({}), u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    auto scene = SceneIdFactory::instance().generate(*ids({}));
    auto series = SeriesIdFactory::instance().generate(*ids({}));
    EXPECT_EQ(scene->value(), series->value());
    EXPECT_FALSE(scene->equals(series.get()));
}

TEST(IdentifierGeneration, SortsByIdentifierOrderAndKeepsDuplicates)
{
    EXPECT_EQ(generated({u"b", u"a"}), u"fb8e20fc2e4c3f248c60c39bd652f3c1347298bb977b8b4d5903b85055620603");
    EXPECT_EQ(generated({u"a", u"b"}), generated({u"b", u"a"}));
    EXPECT_NE(generated({u"a", u"a"}), generated({u"a"}));
    // U+0101 sorts first, so the digest is of "\u0101a" in UTF-8.
    EXPECT_EQ(generated({u"a", u"\u0101"}), u"138f690867eaadb93b4b40a70fb29090c7bbee481e6535826a9c5ba1aea4567c");
}

// Ids whose order is decided by a common start, a length, a late unit or
// a unit beyond ASCII: every order of them gives one digest.
class MemberOrders : public testing::TestWithParam<std::vector<std::u16string>> {};

TEST_P(MemberOrders, GiveTheSameDigest)
{
    std::vector<std::u16string> values = GetParam();
    std::sort(values.begin(), values.end());
    const auto digestOf = [](const std::vector<std::u16string>& order) {
        std::vector<Ref<Object>> elements;
        for (const std::u16string& value : order)
            elements.push_back(make<MediaId>(value));
        return MomentIdFactory::instance().generate(*ObjectList::readOnly(std::move(elements)))->value();
    };
    const std::u16string first = digestOf(values);
    do
        EXPECT_EQ(digestOf(values), first);
    while (std::next_permutation(values.begin(), values.end()));
}

// The ids' texts held side by side give, for every order of the members
// and with other ids around them, the digest of the id objects, and order
// two ids as the objects do; held texts that are not all ASCII say so, as
// their bytes do not stand for the units.
TEST_P(MemberOrders, GiveTheDigestOfTheIdObjectsFromTheirTextsSideBySide)
{
    std::vector<std::u16string> values = GetParam();
    const bool ascii = std::all_of(values.begin(), values.end(), [](const std::u16string& value) {
        return std::all_of(value.begin(), value.end(), [](char16_t unit) { return unit < 0x80; });
    });
    std::sort(values.begin(), values.end());
    do {
        std::vector<Ref<MediaId>> ids;
        for (const std::u16string& value : values)
            ids.push_back(make<MediaId>(value));
        // Ids of other photos before and between the members.
        ids.insert(ids.begin(), make<MediaId>(u"IMG_0001.jpg"));
        ids.insert(ids.begin() + 2, make<MediaId>(u"a"));
        std::size_t units = 0;
        for (const auto& id : ids)
            units += id->value().size();
        MediaIdTexts texts(ids.size(), units);
        std::vector<const MediaId*> members;
        std::vector<uint32_t> indices;
        for (uint32_t at = 0; at < ids.size(); ++at) {
            texts.add(*ids[at]);
            if (at != 0 && at != 2) {
                members.push_back(ids[at].get());
                indices.push_back(at);
            }
        }
        ASSERT_EQ(texts.size(), ids.size());
        ASSERT_EQ(texts.ascii(), ascii);
        if (!ascii)
            continue;
        EXPECT_EQ(texts.digestOf(indices), IdentifierDigest::generateId(members));
        EXPECT_EQ(texts.digestOf(indices[0], indices[1]), IdentifierDigest::generateId({members[0], members[1]}));
        for (uint32_t a = 0; a < ids.size(); ++a)
            for (uint32_t b = 0; b < ids.size(); ++b) {
                const int32_t expected = ids[a]->compareTo(*ids[b]);
                const int32_t given = texts.compare(a, b);
                EXPECT_EQ(given < 0, expected < 0) << a << " " << b;
                EXPECT_EQ(given == 0, expected == 0) << a << " " << b;
            }
    } while (std::next_permutation(values.begin(), values.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Members, MemberOrders,
    testing::Values(std::vector<std::u16string>{u"ab", u"a"}, std::vector<std::u16string>{u"a", u"ab", u"abc", u"b"},
                    std::vector<std::u16string>{u"photo-00012", u"photo-00012-1", u"photo-00011"},
                    std::vector<std::u16string>{u"IMG_2041.JPG", u"IMG_2041.jpg", u"img_2041.JPG", u"IMG_2040.JPG"},
                    std::vector<std::u16string>{u"x", u"x", u"xx", u"x"},
                    std::vector<std::u16string>{u"a\u0101", u"a", u"ab", u"\u0100"},
                    std::vector<std::u16string>{u"long-identifier-7", u"long-identifier-17", u"long-identifier"}));

// Group numbers by first appearance against a plain list of the texts
// seen: few groups, groups past the short scan and past each growth of the
// table, equal texts in different objects, the same object again.
class IdentifierGrouping : public testing::TestWithParam<int> {};

TEST_P(IdentifierGrouping, NumbersEqualTextsAsOneGroupInOrderOfFirstAppearance)
{
    const int distinct = GetParam();
    std::vector<Ref<SceneId>> ids;
    for (int round = 0; round < 3; ++round)
        for (int k = 0; k < distinct; ++k) {
            // Each text comes back in new objects and repeats one object.
            const int value = (k * 7 + round) % distinct;
            ids.push_back(make<SceneId>(u"scene-" + std::u16string(value % 5 + 1, u'x') + u"-" +
                                        std::u16string(1, char16_t(u'a' + value % 26)) +
                                        std::u16string(1, char16_t(u'A' + value / 26))));
            ids.push_back(ids.back());
        }
    IdentifierGroups groups;
    for (int use = 0; use < 2; ++use) {
        std::vector<std::u16string> seen;
        for (const auto& id : ids) {
            const auto at = std::find(seen.begin(), seen.end(), id->value());
            const bool added = at == seen.end();
            const std::size_t expected = static_cast<std::size_t>(at - seen.begin());
            if (added)
                seen.push_back(id->value());
            EXPECT_EQ(groups.groupOf(*id), std::make_pair(expected, added)) << seen.size();
        }
        EXPECT_EQ(groups.size(), seen.size());
        // Cleared, it numbers from the start again.
        groups.clear();
        EXPECT_EQ(groups.size(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(GroupCounts, IdentifierGrouping, testing::Values(1, 8, 9, 17, 33, 200));

TEST(IdentifierGeneration, EncodesTheJoinedTextSoASurrogatePairSplitBetweenTwoIdsIsOneCharacter)
{
    // D800 sorts before DC01 (low bytes 00 and 01): joined they are U+10001.
    const std::u16string high(1, char16_t(0xD800)), low(1, char16_t(0xDC01));
    EXPECT_EQ(generated({low.c_str(), high.c_str()}), u"e5a6e1692f9f480472766b497ab4d4096d0f9fc46d37dde325656fe81af1055e");
    // Alone, a surrogate is the replacement character.
    EXPECT_EQ(generated({low.c_str()}), u"83d544ccc223c057d2bf80d3f2a32982c32c3c0db8e2674820da5064783fb097");
}

} // namespace
