/*
 * Checks how example templates are found for a calendar design by their number of photo areas,
 * with a registry that holds four templates made for the purpose. page() builds the templates,
 * SetUp() puts them into the shared registry and TearDown() reloads its normal content. The tests
 * wrap a calendar page, alone or with a photo page, in example data and hand it to the finder with
 * a list of counts. One test looks at which template is taken, the table at the sheet of a
 * coloured variant.
 */
#include "KXCalendarExampleFinder.h"
#include "KXCategoryType.h"
#include "KXTemplateAreaDefinition.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateRegistry.h"

#include <gtest/gtest.h>

namespace {
// Given to the registered templates and to the pages searched for alike, so the group never tells
// them apart; photo areas, layer type and sheets do.
const KXThematicCategory GROUP(QStringLiteral("kalender-test"), QStringLiteral("Test"));

// A calendar page of the test's template group with that many photo areas
// and style sheets of those titles (the first the default).
KXConfiguredTemplate page(const QString& id, int photoAreas, const QStringList& sheets, int jigType = 4)
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(jigType);
    made.setDesignElementID(KXDesignElementID(id));
    // Type 4 pages become themes and others layouts; the creative calendar's search below depends
    // on this difference.
    made.setTemplateLayerType(jigType == 4 ? KXTemplateLayerType::Theme1 : KXTemplateLayerType::Layout);
    made.setPageTypes(8);
    made.setArticleClasses(0x2);
    made.setThematicCategories(KXCategoryType::TemplateCategoryGroup, {GROUP});
    // The areas stand side by side, 0.1 wide: two of them begin at 0.0 and 0.1 and do not overlap.
    for (int i = 0; i < photoAreas; ++i)
        made.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.1 * i, 0.1, 0.1, 0.1)));
    KXCssSheetTitleIdMap titles;
    // With an empty list the loop does not run, so first() is not reached.
    for (const QString& title : sheets)
        titles.insert(title, QStringLiteral("calendarium { color: #202020 }"), title == sheets.first());
    made.setCssSheets(titles);
    return KXConfiguredTemplate(made);
}

// Works on its own copy, so the template passed in keeps its configuration.
KXConfiguredTemplate inSheet(KXConfiguredTemplate configured, const QString& title)
{
    configured.setConfiguration(KXTemplateConfiguration(title));
    return configured;
}

class KXCalendarExampleFinderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXTemplateRegistry* registry = KXTemplateRegistry::instance();
        // The registry is shared by the whole program; without clearing it, bundled templates
        // could be found in place of these four.
        registry->clear();
        // two-a and two-b both have two photo areas, and two-a, added first, is the one the search
        // is expected to return.
        registry->addTemplate(page(QStringLiteral("two-a"), 2, {QStringLiteral("Weiß"), QStringLiteral("Blau")}));
        registry->addTemplate(page(QStringLiteral("two-b"), 2, {QStringLiteral("Weiß"), QStringLiteral("Rot")}));
        registry->addTemplate(page(QStringLiteral("one-transparent"), 1,
                                   {QStringLiteral("Weiß"), QStringLiteral("color.transparent")}));
        // Creative calendars take layouts.
        registry->addTemplate(page(QStringLiteral("layout-one"), 1, {QStringLiteral("Weiß")}, 8));
    }
    void TearDown() override { KXTemplateRegistry::instance()->reload(); }

    // Its class 0x2 is the one page() gives the templates.
    const KXArticle article{2001, QStringLiteral("Wandkalender"), KXArticleClass(0x2), 1};
    // Set to Weiß with Grün as its other sheet, which is what the coloured duplex case falls back
    // to.
    const KXConfiguredTemplate calendarPage =
        inSheet(page(QStringLiteral("calendar"), 0, {QStringLiteral("Weiß"), QStringLiteral("Grün")}),
                QStringLiteral("Weiß"));
};

TEST_F(KXCalendarExampleFinderTest, FirstCountWithTemplatesWins)
{
    const KXCalendarExampleData simplex(calendarPage, false);
    const KXCalendarExampleFinder finder(simplex, article);
    EXPECT_FALSE(finder.searchNumberOfFotoAreas(QVector<uint>()).isValid());
    EXPECT_FALSE(finder.searchNumberOfFotoAreas({3, 5}).isValid());

    // There is no template with 3 areas, so the search goes on to 2 and stops there; the template
    // with 1 area is not considered. An empty list, or one without a matching count as above,
    // gives invalid data.
    const KXCalendarExampleData found = finder.searchNumberOfFotoAreas({3, 2, 1});
    ASSERT_TRUE(found.isValid());
    EXPECT_EQ(found.kxtemplate().id(), QStringLiteral("two-a"));
    EXPECT_EQ(found.kxtemplate().configuration().cssSheetTitle(), QStringLiteral("Weiß"));
    EXPECT_TRUE(found.isSimplexCalendar());

    const KXCalendarExampleData duplex(page(QStringLiteral("photos"), 4, {QStringLiteral("Weiß")}), calendarPage, true);
    // Two templates have one photo area, but for a creative calendar the layout is taken and not
    // the theme. The photo page is replaced while the calendar page stays.
    const KXCalendarExampleData creative = KXCalendarExampleFinder(duplex, article).searchNumberOfFotoAreas({1});
    ASSERT_TRUE(creative.isValid());
    EXPECT_EQ(creative.getTemplate(KXCalendarExampleData::DuplexPhotoPage).id(), QStringLiteral("layout-one"));
    EXPECT_EQ(creative.getTemplate(KXCalendarExampleData::DuplexCalendarPage).id(), QStringLiteral("calendar"));
    EXPECT_TRUE(creative.isCreativeCalendar());
}

struct ColoredCase
{
    const char* name;
    bool duplex;
    bool creative;
    uint photoAreas;
    // empty: no coloured variant
    QString sheet;
};

class KXCalendarColoredExampleTest : public KXCalendarExampleFinderTest,
                                     public ::testing::WithParamInterface<ColoredCase>
{
};

TEST_P(KXCalendarColoredExampleTest, ColoredVariantTakesAnotherSheet)
{
    const ColoredCase& expected = GetParam();
    const KXConfiguredTemplate photoPage = page(QStringLiteral("photos"), 4, {QStringLiteral("Weiß")});
    const KXCalendarExampleData data = expected.duplex
                                           ? KXCalendarExampleData(photoPage, calendarPage, expected.creative)
                                           : KXCalendarExampleData(calendarPage, expected.creative);
    const KXCalendarExampleData colored =
        KXCalendarExampleFinder(data, article).searchColoredBackground({expected.photoAreas});
    // Nothing more can be checked on invalid data, so the case ends here.
    if (expected.sheet.isEmpty()) {
        EXPECT_FALSE(colored.isValid());
        return;
    }
    ASSERT_TRUE(colored.isValid());
    for (const KXConfiguredTemplate& each : colored.convertToTemplateList())
        EXPECT_EQ(each.configuration().cssSheetTitle(), expected.sheet);
}

// With 2 areas the design is in Weiß and two-a also has Blau, so Blau is taken. With 1 area the
// other sheet is color.transparent, which does not count as coloured; a duplex calendar then uses
// Grün from its calendar page. Creative calendars get no coloured variant, even for the count that
// gives Blau in the first row.
INSTANTIATE_TEST_SUITE_P(
    Designs, KXCalendarColoredExampleTest,
    ::testing::Values(ColoredCase{"SimplexOtherSheet", false, false, 2, QStringLiteral("Blau")},
                      ColoredCase{"SimplexOnlyTransparent", false, false, 1, QString()},
                      ColoredCase{"DuplexFallsBackToTheCalendarPage", true, false, 1, QStringLiteral("Grün")},
                      ColoredCase{"CreativeSimplex", false, true, 2, QString()},
                      ColoredCase{"CreativeDuplex", true, true, 2, QString()},
                      ColoredCase{"NoTemplateOfTheCount", false, false, 7, QString()}),
    [](const ::testing::TestParamInfo<ColoredCase>& info) { return std::string(info.param.name); });
} // namespace
