// The categories choosers list: which are pseudo entries of the panes,
// colours, finishings shown with an icon, and the orders of lists.
#include "KXSpotColor.h"
#include "KXThematicCategoryList.h"

#include <gtest/gtest.h>

namespace {
// The visible name may be left out where a test looks only at internal names.
KXThematicCategory listedCategory(const char* internalName, const char* visibleName = "")
{
    return KXThematicCategory(QString::fromUtf8(internalName), QString::fromUtf8(visibleName));
}

// Reduces a list to its internal names in list order, so one comparison covers both content and
// order.
QStringList namesOf(const KXThematicCategoryList& list)
{
    QStringList names;
    for (const KXThematicCategory& entry : list)
        names << entry.internalName();
    return names;
}

// A category with the answers expected of it. The first three flags are asked of the category
// itself, the last of a list that holds it.
struct KindCase
{
    KXThematicCategory category;
    bool primary;
    bool user;
    bool spotColor;
    bool icon;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.category.internalName().toStdString();
}

class CategoryKinds : public ::testing::TestWithParam<KindCase>
{
};
} // namespace

TEST_P(CategoryKinds, TellWhatTheyAre)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(c.category.isPrimaryCategory(), c.primary);
    EXPECT_EQ(c.category.isUserCategory(), c.user);
    EXPECT_EQ(c.category.isSpotColorCategory(), c.spotColor);
    // Natur has no icon, so a true answer can come only from the category under test. It stands
    // second, which also shows that the list looks past its first entry.
    EXPECT_EQ(KXThematicCategoryList({listedCategory("Natur"), c.category}).containsCategoryWithIcon(), c.icon);
}

// Being a spot colour and having an icon are separate: white is a spot colour without one.
// fitsToSpotColor is no spot colour itself, despite its name, and userMaskFrames counts as a user
// category, not as a primary one.
INSTANTIATE_TEST_SUITE_P(
    Categories, CategoryKinds,
    ::testing::Values(KindCase{KXThematicCategory::frames(), true, false, false, false},
                      KindCase{KXThematicCategory::passpartouts(), true, false, false, false},
                      KindCase{KXThematicCategory::userLayouts(), false, true, false, false},
                      KindCase{KXThematicCategory::userMask(), false, true, false, false},
                      KindCase{KXThematicCategory::userMaskFrames(), false, true, false, false},
                      KindCase{KXThematicCategory::userCliparts(), false, true, false, false},
                      KindCase{KXThematicCategory::gold(), false, false, true, true},
                      KindCase{KXThematicCategory::roseGold(), false, false, true, true},
                      KindCase{KXThematicCategory::silver(), false, false, true, true},
                      KindCase{KXThematicCategory::silverInk(), false, false, true, true},
                      KindCase{KXThematicCategory::emboss(), false, false, true, true},
                      KindCase{KXThematicCategory::fromSpotColorName(QStringLiteral("white")), false, false, true, false},
                      KindCase{KXThematicCategory::fitsToSpotColor(), false, false, false, false},
                      KindCase{listedCategory("Natur"), false, false, false, false}));

TEST(CategoryLists, SpotColoursGiveTheirFinishingCategory)
{
    // A spot colour can be given by name or by number, here 2 for silver; one without a value
    // leads to the empty category.
    EXPECT_EQ(KXThematicCategory::fromSpotColor(KXSpotColor(QStringLiteral("gold"))), KXThematicCategory::gold());
    EXPECT_EQ(KXThematicCategory::fromSpotColor(KXSpotColor(2)), KXThematicCategory::silver());
    EXPECT_TRUE(KXThematicCategory::fromSpotColor(KXSpotColor()).isEmpty());
}

TEST(CategoryLists, ColourCategoriesCarryTheirColourAndSortByHueAfterTheGreys)
{
    // What follows the prefix "color." may be a colour name or a hex value.
    EXPECT_EQ(listedCategory("color.red").color(), QColor(Qt::red));
    EXPECT_EQ(listedCategory("color.#00ff00").color(), QColor(Qt::green));
    EXPECT_FALSE(listedCategory("Natur").color().isValid());
    // The prefix has to match exactly; another spelling gives an invalid colour, just like a name
    // without any prefix.
    EXPECT_FALSE(listedCategory("colour.red").color().isValid());

    // Expected are the greys first, black before white, then the hues: red at 0, yellow at 60,
    // blue at 240 degrees. Natur has no colour and goes to the end.
    KXThematicCategoryList list = {listedCategory("color.blue"), listedCategory("Natur"), listedCategory("color.white"),
                                   listedCategory("color.yellow"), listedCategory("color.black"), listedCategory("color.red")};
    list.sortByColor();
    EXPECT_EQ(namesOf(list), (QStringList{"color.black", "color.white", "color.red", "color.yellow", "color.blue",
                                          "Natur"}));
}

TEST(CategoryLists, AlphabeticalOrderFollowsTheVisibleNamesWhateverTheCase)
{
    // The internal names run against the visible ones, so sorting by the wrong name would show.
    // With case counted, the small apfel would come after Zoo.
    KXThematicCategoryList list = {listedCategory("b", "Zoo"), listedCategory("z", "apfel"), listedCategory("x", "Birne"),
                                   listedCategory("a", "Birne")};
    // x stands before a and both show Birne. A stable sort would keep that order if they compared
    // equal, so the result a, x means that the internal name settles ties.
    std::stable_sort(list.begin(), list.end(), &KXThematicCategory::compareAlphabetically);
    EXPECT_EQ(namesOf(list), (QStringList{"z", "a", "x", "b"}));
}

TEST(CategoryLists, RemovingPrimaryCategoriesKeepsTheRestInOrder)
{
    // One primary category stands in the middle and one at the end, so removal is tried in both
    // places.
    KXThematicCategoryList list = {listedCategory("Natur"), KXThematicCategory::frames(), listedCategory("Urlaub"),
                                   KXThematicCategory::passpartouts()};
    list.removePrimaryCategories();
    EXPECT_EQ(namesOf(list), (QStringList{"Natur", "Urlaub"}));
}
