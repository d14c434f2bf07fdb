/*
 * Checks how a calendar's template pairs are ranked, listed and matched to a colour. The ordering
 * cases build small pairs through made() and compare them with templatePairGreaterThan. The model
 * and background tests read the bundled catalogue instead, so their expected ids, colour names and
 * template names have to change together with that data. In the model tests setArticle comes
 * first, templateMap then yields the pairs, and setTemplatePairMap turns a chosen list into rows.
 */
#include "KXArticle.h"
#include "KXBackgroundDistributorAbstract.h"
#include "KXCalendarDesignSelectionWidget.h"
#include "KXExpandedCategoryGroupListModel.h"
#include "KXTemplateRegistry.h"

#include <gtest/gtest.h>

namespace {
const int WALL_CALENDAR = 2001;

// Keeps the order of the pairs, so comparing the result with a literal list checks the sorting as
// well as the content.
QStringList secondIds(const KXCalendarTemplatePairList& pairs)
{
    QStringList ids;
    for (const KXCalendarTemplatePair& pair : pairs)
        ids << pair.second.designElementID().toString();
    return ids;
}

// One template of a pair as the order sees it: rank, jig type and id.
struct Side
{
    int sort;
    int jigType;
    int id;
};

// Sort and id are set on the unconfigured facts before they are wrapped; the number becomes the
// id's text, so 12 is stored as "12".
KXConfiguredTemplate made(const Side& side)
{
    KXUnconfiguredTemplate facts = KXUnconfiguredTemplate::create(side.jigType);
    facts.setDesignElementID(KXDesignElementID(QString::number(side.id)));
    facts.setSort(side.sort);
    return KXConfiguredTemplate(facts);
}

// The two pairs of a case must differ in something the order looks at: identical pairs would give
// the same answer both ways, and the test expects opposite ones.
struct OrderCase
{
    const char* name;
    Side aFirst, aSecond, bFirst, bSecond;
    bool aComesFirst;
};

class KXCalendarPairOrderTest : public ::testing::TestWithParam<OrderCase>
{
};
} // namespace

TEST_P(KXCalendarPairOrderTest, PutsTheRightPairFirstWhicheverWayAsked)
{
    const OrderCase& c = GetParam();
    const KXCalendarTemplatePair a(made(c.aFirst), made(c.aSecond));
    const KXCalendarTemplatePair b(made(c.bFirst), made(c.bSecond));
    EXPECT_EQ(templatePairGreaterThan(a, b), c.aComesFirst);
    EXPECT_EQ(templatePairGreaterThan(b, a), !c.aComesFirst);
}

// The larger sort of a pair is its rank, so 0 and 40 beat 20 and 20, whichever side holds the 40.
// At equal rank a second template of jig type 4 goes before one of jig type 8. If that ties too,
// the larger second id wins, read as a number: 12 beats 3, although the text "12" sorts before
// "3".
INSTANTIATE_TEST_SUITE_P(
    Cases, KXCalendarPairOrderTest,
    ::testing::Values(
        OrderCase{"HigherRankFirst", {10, 8, 1}, {10, 8, 1}, {5, 4, 9}, {5, 4, 9}, true},
        OrderCase{"RankIsTheLargerSortOfThePair", {0, 8, 1}, {40, 8, 2}, {20, 4, 3}, {20, 4, 9}, true},
        OrderCase{"FirstTemplateLiftsThePair", {40, 8, 1}, {0, 8, 2}, {20, 8, 3}, {20, 8, 9}, true},
        OrderCase{"EqualRankThemeSecondFirst", {10, 8, 1}, {10, 8, 9}, {10, 8, 2}, {10, 4, 3}, false},
        OrderCase{"EqualRankAndJigLargerIdFirst", {10, 8, 1}, {10, 8, 12}, {10, 8, 2}, {10, 8, 3}, true}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(KXCalendarDesignListModelTest, OffersTheBundledDesignAndCreativePairsOfTheCalendar)
{
    KXExpandedCategoryGroupListModel model;
    model.setArticle(KXArticle::createFromArticleId(WALL_CALENDAR));

    EXPECT_EQ(secondIds(model.templateMap(true)),
              QStringList({QStringLiteral("310102"), QStringLiteral("310202"), QStringLiteral("310302"),
                           QStringLiteral("310402")}));
    EXPECT_EQ(secondIds(model.templateMap(false)), QStringList({QStringLiteral("300201"), QStringLiteral("300202")}));
    EXPECT_EQ(model.availableDesignColors(),
              QStringList({QStringLiteral("Blau"), QStringLiteral("Gelb"), QStringLiteral("Grau"), QStringLiteral("Grün"),
                           QStringLiteral("Rot"), QStringLiteral("Schwarz"), QStringLiteral("Weiß")}));

    // The same model gets another article, so pairs left over from the wall calendar would show up
    // here.
    model.setArticle(KXArticle::createFromArticleId(1001));
    EXPECT_TRUE(model.templateMap(true).isEmpty());
}

TEST(KXCalendarDesignListModelTest, RowsAreThePairsHandedInAndFindTheirTemplates)
{
    KXExpandedCategoryGroupListModel model;
    model.setArticle(KXArticle::createFromArticleId(WALL_CALENDAR));
    const KXCalendarTemplatePairList designs = model.templateMap(true);
    // Handed in out of order and with a gap: index 2 (310302) becomes row 0 and index 0 (310102)
    // row 1, so a model that sorted or refilled its rows would fail.
    model.setTemplatePairMap({designs.at(2), designs.at(0)});

    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.templatesAt(0).last().designElementID().toString(), QStringLiteral("310302"));
    EXPECT_EQ(model.templatesAt(0).first().designElementID().toString(), QStringLiteral("310301"));
    // Two rows end at index 1, so row 2 is past the end and must yield an empty list.
    EXPECT_TRUE(model.templatesAt(2).isEmpty());
    // Either half of a pair leads to the same row, while a pair that was not handed in has none
    // and gives an invalid index.
    EXPECT_EQ(model.indexOfTemplate(designs.at(0).first).row(), 1);
    EXPECT_EQ(model.indexOfTemplate(designs.at(0).second).row(), 1);
    EXPECT_FALSE(model.indexOfTemplate(designs.at(1).second).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::DecorationRole).value<QImage>().isNull());
}

TEST(KXCalendarBackgroundTest, TheNearestFlatColourOfTheCalendarMatchesAChosenColour)
{
    const KXArticle calendar = KXArticle::createFromArticleId(WALL_CALENDAR);
    const KXTemplateList flat =
        KXTemplateRegistry::instance()->allFlatColorBackgrounds(calendar).toConfiguredList(KXTemplateConfiguration());
    for (const KXConfiguredTemplate& background : flat) {
        EXPECT_FALSE(background.isMultiColor()) << qPrintable(background.name());
        EXPECT_TRUE(background.unconfiguredTemplate().backgroundImage().isEmpty()) << qPrintable(background.name());
    }
    // #2050b0 is red 32, green 80, blue 176, so the blue background is expected as the nearest.
    EXPECT_EQ(KXBackgroundDistributorAbstract::findBestTemplateForColor(flat, QColor(QStringLiteral("#2050b0"))).name(),
              QStringLiteral("Kalender Blau"));
    // An invalid colour and an empty list both give an invalid template, so a caller has to check
    // isValid() before using the result.
    EXPECT_FALSE(KXBackgroundDistributorAbstract::findBestTemplateForColor(flat, QColor()).isValid());
    EXPECT_FALSE(KXBackgroundDistributorAbstract::findBestTemplateForColor(KXTemplateList(), Qt::red).isValid());
}

// Every bundled wall calendar offers at least one design whose month page
// takes own entries ("Eigene Einträge"); the A4 calendar's design
// calendar does not, its freely designable one does.
TEST(KXCalendarDesignListModelTest, EveryBundledWallCalendarOffersADesignForOwnEntries)
{
    for (int calendar : {2001, 4201}) {
        KXExpandedCategoryGroupListModel model;
        model.setArticle(KXArticle::createFromArticleId(calendar));
        QStringList takingOwnEntries;
        // Both lists feed one result, so a single design from either is enough for the calendar to
        // pass.
        for (bool designCalendars : {true, false}) {
            for (const KXCalendarTemplatePair& pair : model.templateMap(designCalendars)) {
                if (pair.second.unconfiguredTemplate().allowCustomEvents())
                    takingOwnEntries << pair.second.designElementID().toString();
            }
        }
        EXPECT_FALSE(takingOwnEntries.isEmpty()) << calendar;
    }
}
