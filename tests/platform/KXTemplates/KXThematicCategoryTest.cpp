// Category values: the sets panes choose and templates are sorted under.
#include "KXCategorization.h"
#include "KXMultiColorConfig.h"
#include "KXTemplatesTestHelpers.h"

#include <gtest/gtest.h>

namespace {
// Two plain categories without any special role. The helper leaves their visible name empty, which
// the test of visible names relies on.
const KXThematicCategory NATUR = category("Natur");
const KXThematicCategory URLAUB = category("Urlaub");
// Made from a colour name, which is enough for it to count as a spot colour category in the sets
// below.
const KXThematicCategory GOLD = KXThematicCategory::fromSpotColorName(QStringLiteral("gold"));

// A set with the answers expected of it. The two preferred categories are those for
// preferredCategory(true) and preferredCategory(false), which differ only where multi colour
// stands beside an own category.
struct SetCase
{
    const char* name;
    KXThematicCategorySet set;
    bool all;
    bool onlySpotColors;
    bool onlyMultiColor;
    bool onlyFitsToStyle;
    KXThematicCategory preferredWithColors;
    KXThematicCategory preferredWithoutColors;
};

// GoogleTest looks this up in the namespace of SetCase and prints the case name where it would
// otherwise print raw bytes.
void PrintTo(const SetCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class CategorySet : public ::testing::TestWithParam<SetCase>
{
};
} // namespace

TEST_P(CategorySet, AnswersWhatItHolds)
{
    const SetCase& c = GetParam();
    EXPECT_EQ(c.set.containsCategoryAll(), c.all);
    EXPECT_EQ(c.set.containsOnlySpotColorCategories(), c.onlySpotColors);
    EXPECT_EQ(c.set.isOnlyMultiColor(), c.onlyMultiColor);
    EXPECT_EQ(c.set.isOnlyFitsToStyleV2Category(), c.onlyFitsToStyle);
    // Compared by internal name, which is also what makes two categories equal. For the empty set
    // both sides are empty strings.
    EXPECT_EQ(c.set.preferredCategory(true).internalName(), c.preferredWithColors.internalName());
    EXPECT_EQ(c.set.preferredCategory(false).internalName(), c.preferredWithoutColors.internalName());
}

// Own categories are preferred to the all entry, flat colour and spot colours, wherever they
// stand: {flatColor, URLAUB} and {GOLD, URLAUB} both give URLAUB. Multi colour beats NATUR only
// when colours are asked for, although NATUR comes first. Where nothing better is there, the first
// entry is taken, as with recycleBin before favourites.
INSTANTIATE_TEST_SUITE_P(
    Values, CategorySet,
    ::testing::Values(
        SetCase{"empty", {}, false, false, false, false, {}, {}},
        SetCase{"all", {KXThematicCategory::categoryAll(), NATUR}, true, false, false, false, NATUR, NATUR},
        SetCase{"multi colour alone", {KXThematicCategory::multiColor()}, false, false, true, false,
                KXThematicCategory::multiColor(), KXThematicCategory::multiColor()},
        SetCase{"multi colour among others", {NATUR, KXThematicCategory::multiColor()}, false, false, false, false,
                KXThematicCategory::multiColor(), NATUR},
        SetCase{"flat colour before an own category", {KXThematicCategory::flatColor(), URLAUB}, false, false, false,
                false, URLAUB, URLAUB},
        SetCase{"spot colours alone", {GOLD, KXThematicCategory::emboss()}, false, true, false, false, GOLD, GOLD},
        SetCase{"a spot colour and an own category", {GOLD, URLAUB}, false, false, false, false, URLAUB, URLAUB},
        SetCase{"fits to style", {KXThematicCategory::fitsToStyleV2Category()}, false, false, false, true,
                KXThematicCategory::fitsToStyleV2Category(), KXThematicCategory::fitsToStyleV2Category()},
        SetCase{"only fixed choices", {KXThematicCategory::recycleBin(), KXThematicCategory::favourites()}, false,
                false, false, false, KXThematicCategory::recycleBin(), KXThematicCategory::recycleBin()}));

TEST(CategorySetOrder, KeepsTheOrderOfInsertionWithoutRepeats)
{
    KXThematicCategorySet set;
    set.insert(URLAUB);
    set.insert(NATUR);
    // A repeat is ignored and doesn't move the entry to the end; URLAUB stays first.
    set.insert(URLAUB);
    // The empty category is not taken in, so the set holds two entries after four inserts.
    set.insert(KXThematicCategory());

    EXPECT_EQ(set.toList(), QList<KXThematicCategory>({URLAUB, NATUR}));
    EXPECT_EQ(set.first(), URLAUB);
    // Order counts in comparisons: the same two categories the other way round make a different
    // set.
    EXPECT_NE(set, KXThematicCategorySet({NATUR, URLAUB}));
    // unite appends only what is missing. NATUR is already there and keeps its place, so URLAUB
    // follows it although it comes first in the argument.
    EXPECT_EQ(KXThematicCategorySet({NATUR}).unite({URLAUB, NATUR}), KXThematicCategorySet({NATUR, URLAUB}));
}

TEST(CategorySetOrder, SubtractTakesAwayTheOthersAndTheFixedChoices)
{
    KXThematicCategorySet available = {KXThematicCategory::categoryAll(), NATUR, GOLD, KXThematicCategory::flatColor(),
                                       KXThematicCategory::recycleBin()};
    // Only GOLD goes; the fixed choices stay and the order of the rest is kept.
    available.subtract({GOLD});
    EXPECT_EQ(available, KXThematicCategorySet({KXThematicCategory::categoryAll(), NATUR, KXThematicCategory::flatColor(),
                                                KXThematicCategory::recycleBin()}));
    // subtract changes the set itself and returns it, so the second call in the chain works on
    // available too. The first call takes flatColor, the second the all entry and the recycle bin,
    // which leaves NATUR.
    available.subtract({KXThematicCategory::flatColor()}).subtract(KXThematicCategorySet::specialCategories());
    EXPECT_EQ(available, KXThematicCategorySet({NATUR}));
    // Multi colour is no fixed choice, so taking away the special categories leaves it in a set.
    EXPECT_FALSE(KXThematicCategorySet::specialCategories().contains(KXThematicCategory::multiColor()));
}

TEST(CategoryValues, CategoriesAreTheSameByInternalNameAndShowTheirVisibleName)
{
    // The visible name plays no part in equality, so a translated label doesn't make another
    // category.
    EXPECT_EQ(KXThematicCategory(QStringLiteral("Natur"), QStringLiteral("Nature")), NATUR);
    // Without a visible name of its own, a category shows its internal one.
    EXPECT_EQ(NATUR.visibleName(), QStringLiteral("Natur"));
    // Equal categories must have equal hashes, or hashed containers would fail to find them.
    EXPECT_EQ(qHash(KXThematicCategory(QStringLiteral("Natur"), QStringLiteral("Nature"))), qHash(NATUR));
    EXPECT_TRUE(KXThematicCategory(QString(), QString()).isEmpty());
    EXPECT_TRUE(KXThematicCategory::recycleBin().isRecycleBin());
    EXPECT_FALSE(KXThematicCategory::favourites().isRecycleBin());
    EXPECT_TRUE(KXThematicCategory::emboss().isSpotColorCategory());
    EXPECT_FALSE(NATUR.isSpotColorCategory());
    // The fixed categories bring their own label, different from their internal role.
    EXPECT_EQ(KXThematicCategory::categoryAll().visibleName(), QStringLiteral("Alle"));
    EXPECT_EQ(KXThematicCategory::recycleBin().visibleName(), QStringLiteral("Papierkorb"));
}

TEST(CategoryValues, ACategorizationHoldsOneSetPerType)
{
    KXCategorization categorization;
    categorization.insert(KXCategoryType::Thematic, {KXThematicCategory::recycleBin()});
    // Types can be given as plain numbers: 2 is the same key as TemplateCategoryGroup, under which
    // the set is read back below.
    categorization.insert(2, {NATUR});

    EXPECT_TRUE(categorization.isRecycleBin());
    EXPECT_FALSE(categorization.isFitsToStyleV2());
    EXPECT_EQ(categorization.value(KXCategoryType::TemplateCategoryGroup), KXThematicCategorySet({NATUR}));
    EXPECT_TRUE(categorization.value(8).isEmpty());
    // Asked after value(8) on purpose: reading a missing type gives an empty set but doesn't
    // create an entry.
    EXPECT_FALSE(categorization.contains(8));

    // The copy starts out equal and is independent; the changes below don't reach the original.
    KXCategorization other = categorization;
    EXPECT_EQ(other, categorization);
    other.insert(2, {URLAUB});
    EXPECT_NE(other, categorization);
    other.remove(2);
    EXPECT_FALSE(other.contains(2));
    // Inserting under a type that already has a set replaces that set. The recycle bin copied from
    // the original is gone, so the last check is false.
    other.insert(1, {KXThematicCategory::fitsToStyleV2Category()});
    EXPECT_TRUE(other.isFitsToStyleV2());
    EXPECT_FALSE(other.isRecycleBin());
}

TEST(CategoryValues, MultiColorConfigsCompareByHueAndFading)
{
    // The third argument doesn't count when configs are compared, while a different second one, 20
    // against 30, makes them unequal.
    EXPECT_EQ(KXMultiColorConfig(10, 20, true), KXMultiColorConfig(10, 20, false));
    EXPECT_NE(KXMultiColorConfig(10, 20, true), KXMultiColorConfig(10, 30, true));
    EXPECT_FALSE(KXMultiColorConfig().isValid());
    EXPECT_TRUE(KXMultiColorConfig::anyMultiColorConfig().isAny());
    // The any config and the default-constructed, invalid one are two different things, so neither
    // can stand in for the other.
    EXPECT_NE(KXMultiColorConfig::anyMultiColorConfig(), KXMultiColorConfig());
    // A first value of 0 is an ordinary one and doesn't mean any.
    EXPECT_FALSE(KXMultiColorConfig(0, 40, true).isAny());
}
