/*
 * Checks which design styles KXDesignStyleDisplayingFilter lets through, judged by categories,
 * search text, ids allowed from outside, book pages and missing elements. Each case names a shape,
 * which styleOf turns into a variant of one style with the id 125140 and the name Sommerfest. The
 * test builds a filter parameter from the rest of the case, creates the filter and compares its
 * answer for that style.
 */
#include "KXConfiguredTemplate.h"
#include "KXDesignStyle.h"
#include "KXDesignStyleDisplayingFilter.h"

#include <gtest/gtest.h>

namespace {
enum Shape { Plain, WithKeywordAndGold, Incomplete, BookWithoutPages, BookWithPages };

// All shapes share the id and the name, so the search cases depend on nothing else unless keywords
// are added. Both book shapes set the book flag, but only BookWithPages gets a double page.
KXDesignStyle styleOf(Shape shape)
{
    KXDesignStyle style(KXDesignElementID(QStringLiteral("125140")), QStringLiteral("Sommerfest"),
                        shape == BookWithoutPages || shape == BookWithPages);
    if (shape == WithKeywordAndGold) {
        style.setKeywords({KXThematicCategory(QStringLiteral("Urlaub"), QStringLiteral("Ferien"))});
        style.setSpotColors({KXSpotColor(QStringLiteral("gold"))});
    }
    // One missing element is enough to make the style incomplete. It is still shown normally and
    // is hidden only if the filter works for the assistant.
    if (shape == Incomplete)
        style.setMissingDesignElementIDs({KXDesignElementID(QStringLiteral("7"))});
    if (shape == BookWithPages)
        style.setDoublePages({KXBookTemplateDoublePage(0, 0, QString(), KXDesignElementID(QStringLiteral("1")),
                                                       KXDesignElementID(QStringLiteral("2")))});
    return style;
}

struct FilterCase {
    const char* name;
    Shape shape;
    QList<KXThematicCategory> categories;
    const char* keyword;
    // If set, a book style without double pages is hidden. Without the check the same style is
    // shown.
    bool checkBasicDesigns;
    bool assistant;
    bool shown;
    // Defaults to an empty list, so most cases can leave it out; an empty list restricts nothing.
    // A style named here is shown even if the search text misses it, as with "winter" and 125140.
    QList<KXDesignElementID> allowed = {};
};

// Names only Urlaub, yet it must match the style whose keyword is Urlaub with Ferien below it.
const KXThematicCategory HOLIDAY(QStringLiteral("Urlaub"), QString());
} // namespace

class DesignStyleDisplayingFilter : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(DesignStyleDisplayingFilter, ShowsWhatTheCategoriesSearchAndKindAllow)
{
    const FilterCase& c = GetParam();
    KXCategorization categorization;
    KXThematicCategorySet chosen;
    for (const KXThematicCategory& category : c.categories)
        chosen.insert(category);
    // Inserted even if nothing was chosen: an empty set of categories does not hide any style, as
    // the case NothingChosen shows.
    categorization.insert(KXCategoryType::Thematic, chosen);
    // The search ignores case and accepts parts of a word: "sommer" finds Sommerfest, "25140"
    // finds the id 125140 and "ferien" finds the keyword Ferien.
    KXContentFilterParameter parameter(KXTemplateContext(), categorization, QString::fromUtf8(c.keyword),
                                       c.checkBasicDesigns);
    parameter.setAllowedDesignElementIDs(KXDesignElementIDSet(QSet<KXDesignElementID>(c.allowed.begin(), c.allowed.end())));
    const KXDesignStyleDisplayingFilter filter(parameter, c.assistant);

    EXPECT_EQ(filter.acceptsStyle(styleOf(c.shape)), c.shown);
    // Must hold in every case, including those where the style itself is shown, so this filter
    // never lets a template into a list of styles.
    EXPECT_FALSE(filter.accepts(KXConfiguredTemplate())) << "templates are no styles";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignStyleDisplayingFilter,
    ::testing::Values(
        FilterCase{"NothingChosen", Plain, {}, "", false, false, true},
        FilterCase{"All", Plain, {KXThematicCategory::categoryAll()}, "", false, false, true},
        FilterCase{"KeywordOfTheStyle", WithKeywordAndGold, {HOLIDAY}, "", false, false, true},
        FilterCase{"KeywordOfAnother", Plain, {HOLIDAY}, "", false, false, false},
        FilterCase{"RecycleBinHoldsNoNormalStyle", Plain, {KXThematicCategory::recycleBin()}, "", false, false, false},
        FilterCase{"FitsToSpotColor", WithKeywordAndGold, {KXThematicCategory::fitsToSpotColor()}, "", false, false, true},
        FilterCase{"FitsToSpotColorWithout", Plain, {KXThematicCategory::fitsToSpotColor()}, "", false, false, false},
        FilterCase{"SpotColorCategory", WithKeywordAndGold, {KXThematicCategory::fromSpotColorName(QStringLiteral("gold"))},
                   "", false, false, true},
        FilterCase{"SearchByName", Plain, {}, "sommer", false, false, true},
        FilterCase{"SearchById", Plain, {}, "25140", false, false, true},
        FilterCase{"SearchByKeywordName", WithKeywordAndGold, {}, "ferien", false, false, true},
        FilterCase{"SearchMisses", Plain, {}, "winter", false, false, false},
        FilterCase{"SearchFoundByThePortal", Plain, {}, "winter", false, false, true,
                   {KXDesignElementID(QStringLiteral("125140"))}},
        FilterCase{"BookWithoutPagesChecked", BookWithoutPages, {}, "", true, false, false},
        FilterCase{"BookWithoutPagesUnchecked", BookWithoutPages, {}, "", false, false, true},
        FilterCase{"BookWithPagesChecked", BookWithPages, {}, "", true, false, true},
        FilterCase{"IncompleteOutsideTheAssistant", Incomplete, {}, "", false, false, true},
        FilterCase{"IncompleteInTheAssistant", Incomplete, {}, "", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });
