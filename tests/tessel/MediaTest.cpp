/*
 * Checks the limits, texts, hashes and equality of media metadata, the classification of items,
 * and the ways to build them. The direct tests go from a set of default arguments through the
 * metadata constructor to an item, so a test names just the values it cares about. The builder and
 * factory tests then show which bad input is corrected, which gives an empty result and which
 * throws. Tables of cases drive the metadata checks and the resolution rule.
 */
#include "data/TypedIdentifier.h"
#include "geo/Coordinate.h"
#include "media/MediaClassification.h"
#include "media/MediaItem.h"
#include "media/MediaItemBuilder.h"
#include "media/MediaItemFactory.h"
#include "media/MediaMetadata.h"
#include "runtime/Error.h"
#include "vision/ConvenienceClassification.h"
#include "vision/VisionAttributes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <limits>

using namespace tessel;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

struct MetadataArguments {
    // The defaults form a valid set, so a case fails because of the values it overrides. The
    // constructor is not explicit, which lets callers write item({}) or item({10, 10}).
    MetadataArguments(int32_t width = 4000, int32_t height = 3000, int64_t timestamp = 1000, int32_t rating = 0,
                      std::optional<double> zoom = std::nullopt)
        : width(width), height(height), timestamp(timestamp), rating(rating), zoom(zoom)
    {
    }

    int32_t width;
    int32_t height;
    int64_t timestamp;
    int32_t rating;
    std::optional<double> zoom;

    Ref<MediaMetadata> build() const
    {
        return make<MediaMetadata>(width, height, timestamp, nullptr, false, rating, false, std::nullopt, zoom);
    }
};

Ref<MediaItem> item(MetadataArguments arguments, Ref<VisionAttributes> attributes = nullptr)
{
    return make<MediaItem>(make<MediaId>(u"a1"), arguments.build(), std::move(attributes));
}

struct RejectedMetadata {
    MetadataArguments arguments;
    const char* message;
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const RejectedMetadata& rejected)
{
    return out << rejected.message;
}

class MetadataCheck : public testing::TestWithParam<RejectedMetadata> {};

TEST_P(MetadataCheck, RejectsWithTheFirstFailingMessage)
{
    try {
        GetParam().arguments.build();
        FAIL() << "accepted";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// The check order is timestamp, size, rating. The second row breaks all three and must report the
// timestamp; the third breaks size and rating and must report the size. NaN needs its own row
// because it fails every ordered comparison, so a plain "less than 0" test would let it through.
INSTANTIATE_TEST_SUITE_P(
    InOrder, MetadataCheck,
    testing::Values(
        RejectedMetadata{{4000, 3000, -1}, "Timestamp should be positive [timestamp=-1]"},
        RejectedMetadata{{0, 3000, -1, 9}, "Timestamp should be positive [timestamp=-1]"},
        RejectedMetadata{{0, 5, 0, 9}, "Width and height must be greater than 0 [width=0, height=5]."},
        RejectedMetadata{{4000, 3000, 0, -2}, "The rating must be in range  -1 <= rating <= 5 [rating=-2]"},
        RejectedMetadata{{4000, 3000, 0, 6}, "The rating must be in range  -1 <= rating <= 5 [rating=6]"},
        RejectedMetadata{{4000, 3000, 0, 0, -0.5}, "Digital zoom ratio must be equal or greater than 0.0, but was -0.5."},
        RejectedMetadata{{4000, 3000, 0, 0, nan}, "Digital zoom ratio must be equal or greater than 0.0, but was NaN."}));

TEST(MediaMetadata, AcceptsTheLimits)
{
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_NO_THROW((MetadataArguments{1, 1, 0, -1, 0.0}.build()));
    // Negative zero passes the range check because it compares equal to 0.0.
    EXPECT_NO_THROW((MetadataArguments{1, 1, 0, 5, -0.0}.build()));
    EXPECT_NO_THROW((MetadataArguments{1, 1, 0, 5, infinity}.build()));
}

TEST(MediaMetadata, PrintsAndHashesTheExample)
{
    auto metadata = MetadataArguments{}.build();
    EXPECT_EQ(metadata->toString(), u"MediaMetadata(width=4000, height=3000, timestamp=1000, coordinate=null, "
                                    u"screenshot=false, rating=0, favorite=false, filename=null, digitalZoomRatio=null)");
    // Matches hash = 31 * hash + field over the fields in printed order, with false and null as 0,
    // wrapped to 32 bits: 4000, then 4000 * 31 + 3000 = 127000, then 127000 * 31 + 1000 = 3938000,
    // then six more factors of 31. Reordering the fields changes the number.
    EXPECT_EQ(metadata->hashCode(), -1486636336);
    // The same scheme one level up: the id "a1" hashes to 97 * 31 + 49 = 3056, then comes the
    // metadata hash, then 0 for the absent attributes.
    EXPECT_EQ(item({})->hashCode(), 1161850656);
    auto full = make<MediaMetadata>(10, 20, 5, make<Coordinate>(1.5, -2.0), true, 3, true, u"IMG_1.jpg", 2.5);
    EXPECT_EQ(full->toString(), u"MediaMetadata(width=10, height=20, timestamp=5, coordinate=Coordinate(lat=1.5, "
                                u"lon=-2.0), screenshot=true, rating=3, favorite=true, filename=IMG_1.jpg, "
                                u"digitalZoomRatio=2.5)");
}

TEST(MediaMetadata, ZeroAndNegativeZeroZoomDiffer)
{
    auto positive = MetadataArguments{1, 1, 0, 0, 0.0}.build();
    auto negative = MetadataArguments{1, 1, 0, 0, -0.0}.build();
    // Both zooms are accepted as input, yet they make unequal metadata, so equality here is
    // stricter than == on doubles.
    EXPECT_FALSE(positive->equals(negative.get()));
    EXPECT_TRUE(positive->equals(MetadataArguments{1, 1, 0, 0, 0.0}.build().get()));
}

struct ResolutionCase {
    int32_t width;
    int32_t height;
    std::optional<double> zoom;
    bool lowResolution;
};

std::ostream& operator<<(std::ostream& out, const ResolutionCase& c)
{
    out << c.width << "x" << c.height << " zoom ";
    // Both branches yield the same stream, as << binds tighter than the conditional operator.
    return c.zoom ? out << *c.zoom : out << "none";
}

class LowResolution : public testing::TestWithParam<ResolutionCase> {};

TEST_P(LowResolution, UndoesZoomOfAtLeastOne)
{
    const auto& c = GetParam();
    EXPECT_EQ(MediaClassification::isLowResolution(*item({c.width, c.height, 0, 0, c.zoom})), c.lowResolution);
}

// Low resolution means that neither side exceeds 1600 once the zoom is divided out: 3200x2400 at
// zoom 2 counts as 1600x1200 and is low. One long side is enough to escape, as in 1601x10. An
// infinite zoom shrinks both sides to 0, so even 4000x4000 is low.
INSTANTIATE_TEST_SUITE_P(Sizes, LowResolution,
                         testing::Values(ResolutionCase{3200, 2400, 2.0, true}, ResolutionCase{3200, 2400, 0.5, false},
                                         ResolutionCase{3200, 2400, 0.0, false},
                                         ResolutionCase{1600, 4000, std::nullopt, false},
                                         ResolutionCase{1600, 1600, std::nullopt, true},
                                         ResolutionCase{1601, 10, std::nullopt, false},
                                         ResolutionCase{4000, 4000, infinity, true}));

TEST(MediaClassification, ConvenienceNeedsConfidenceAboveSixTenths)
{
    auto attributes = [](float confidence) {
        return make<VisionAttributes>(std::nullopt, nullptr, make<ConvenienceClassification>(confidence), nullptr,
                                      nullptr, nullptr);
    };
    EXPECT_FALSE(MediaClassification::isConvenience(*item({}, attributes(0.6f))));
    // The next float above 0.6f already passes, so the limit itself is excluded. The float
    // arguments matter: in double, 0.6 is a different number from 0.6f.
    EXPECT_TRUE(MediaClassification::isConvenience(*item({}, attributes(std::nextafter(0.6f, 1.0f)))));
    EXPECT_FALSE(MediaClassification::isConvenience(*item({})));
    EXPECT_TRUE(MediaClassification::isLandscape(*item({})));
    EXPECT_FALSE(MediaClassification::isPortrait(*item({})));
    // A square is not portrait, so the height must be greater than the width.
    EXPECT_FALSE(MediaClassification::isPortrait(*item({10, 10})));
}

TEST(MediaItemBuilder, BuildsNegativeTimestampAsZeroButKeepsIt)
{
    MediaItemBuilder builder(make<MediaId>(u"b"), 100, 50);
    // Metadata rejects a negative timestamp, so build() has to raise it to 0 first; the builder
    // still reports the -5 it was given.
    builder.setTimestamp(-5);
    EXPECT_EQ(builder.timestamp(), -5);
    auto built = builder.build();
    EXPECT_EQ(built->metadata()->timestamp(), 0);
    EXPECT_TRUE(built->metadata()->isFrozen());
    // Building does not use up the builder: a second build gives an equal item.
    EXPECT_TRUE(built->equals(builder.build().get()));
}

TEST(MediaItemBuilder, FromItemDropsFileNameAndZoom)
{
    auto original = make<MediaItem>(
        make<MediaId>(u"c"), make<MediaMetadata>(10, 20, 7, nullptr, true, 2, true, u"x.jpg", 1.5), nullptr);
    auto rebuilt = MediaItemBuilder(*original).build();
    // The copy loses the file name and the zoom of 1.5, so it cannot equal its source.
    EXPECT_FALSE(rebuilt->equals(original.get()));
    EXPECT_EQ(rebuilt->metadata()->toString(),
              u"MediaMetadata(width=10, height=20, timestamp=7, coordinate=null, screenshot=true, rating=2, "
              u"favorite=true, filename=null, digitalZoomRatio=null)");
}

TEST(MediaItemBuilder, BuildOrNullTurnsAFailureIntoNothing)
{
    // The width of 0 is accepted here and fails later, when the metadata is built.
    MediaItemBuilder builder(make<MediaId>(u"d"), 0, 50);
    EXPECT_FALSE(builder.buildOrNull());
    EXPECT_THROW(builder.build(), ArgumentError);
    EXPECT_FALSE(MediaItemFactory::instance().buildOrNull(make<MediaId>(u"d"), 10, 10,
                                                          [](MediaItemBuilder& b) { b.setRating(9); }));
}

TEST(MediaItemFactory, CreateOrNullGivesNothingOnlyForEmptyIdAndSize)
{
    const auto& factory = MediaItemFactory::instance();
    EXPECT_FALSE(factory.createOrNull(u"", 0, 10, 10, nullptr, false, 0, false));
    EXPECT_FALSE(factory.createOrNull(u"e", 0, 0, 10, nullptr, false, 0, false));
    // A blank id is not an empty one: it reaches the identifier check and throws. A rating out of
    // range throws too, so callers must still expect exceptions from this method.
    EXPECT_THROW(factory.createOrNull(u" ", 0, 10, 10, nullptr, false, 0, false), ArgumentError);
    EXPECT_THROW(factory.createOrNull(u"e", 0, 10, 10, nullptr, false, 9, false), ArgumentError);
    auto created = factory.createOrNull(u"e", -3, 10, 10, nullptr, false, 0, false);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->metadata()->timestamp(), 0);
    EXPECT_FALSE(created->visionAttributes());
}

} // namespace
