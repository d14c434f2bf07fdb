/*
 * Checks how candidate templates are ranked against the current one, by the shape of their areas
 * and by the words left and right in their names. sortQueue() returns the sorted list and also
 * gives the shared sorter the current template, distributor and page from which measureDistance()
 * then works, so it has to run first, if need be with an empty queue. The helpers build templates
 * that are alike but for id and name, and the fixture supplies a page at a chosen place. The tests
 * then compare either two distances or the resulting order of names.
 */
#include "KXAutoLayoutTemplateSorter.h"
#include "KXLayoutDistributor.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A layout of two photo areas side by side; the candidates differ only in
// name, so the page side alone sets their distances apart.
KXConfiguredTemplate layout(const QString& id, const QString& name)
{
    KXUnconfiguredTemplate unconfigured = KXUnconfiguredTemplate::create(8);
    unconfigured.setDesignElementID(KXDesignElementID(id));
    unconfigured.setName(name);
    unconfigured.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.05, 0.1, 0.4, 0.8)));
    unconfigured.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.55, 0.1, 0.4, 0.8)));
    return KXConfiguredTemplate(unconfigured);
}

QQueue<KXConfiguredTemplate> queueOf(std::initializer_list<KXConfiguredTemplate> templates)
{
    QQueue<KXConfiguredTemplate> queue;
    for (const KXConfiguredTemplate& configured : templates)
        queue.enqueue(configured);
    return queue;
}

QStringList namesOf(const QList<KXConfiguredTemplate>& templates)
{
    QStringList names;
    for (const KXConfiguredTemplate& configured : templates)
        names << configured.name();
    return names;
}

// Deliberately no ::testing::Test base: the class is combined once with TestWithParam and once
// with Test, and a base here as well would give those classes two Test parts.
class SorterFixture
{
protected:
    // A product of one double page of the given number of pages.
    KXPage* page(int pagesOnDoublePage, int index)
    {
        // The index counts from 0 in the order of adding, so of two pages 0 is the left and 1 the
        // right one; it must stay below the number of pages.
        KXScene* scene = product->addScene();
        for (int i = 0; i < pagesOnDoublePage; ++i)
            scene->addPage(i == 0 ? 2 : 4);
        return scene->pages().at(index);
    }

    // One instance serves the whole process, so what an earlier test's sortQueue() set is still in
    // it when the next test starts.
    KXAutoLayoutTemplateSorter* sorter = KXAutoLayoutTemplateSorter::instance();
    std::unique_ptr<KXModel> product = std::make_unique<KXModel>();
    const KXConfiguredTemplate current = layout(QStringLiteral("900"), QStringLiteral("Bisher"));
    const KXConfiguredTemplate neutral = layout(QStringLiteral("901"), QStringLiteral("Zwei Fotos"));
};

struct SideCase
{
    const char* name;
    int pagesOnDoublePage;
    int pageIndex;
    const char* candidateName;
    bool inCollection;
    // The candidate's distance less that of the neutral template: above 0 the candidate sorts
    // behind it, below 0 before it.
    double sideShare;
};

class SorterPageSide : public SorterFixture, public ::testing::TestWithParam<SideCase>
{
};
}

// The proper side adds and the wrong side subtracts, in the collection row
// and in the row for every template: a candidate named for the other side
// comes first.
TEST_P(SorterPageSide, NameOfThePageSideMovesTheDistance)
{
    const SideCase& c = GetParam();
    KXPage* target = page(c.pagesOnDoublePage, c.pageIndex);
    const KXConfiguredTemplate candidate = layout(QStringLiteral("902"), QString::fromUtf8(c.candidateName));
    KXDesignElementIDSet collection;
    // Candidate and neutral template go in together or not at all, so membership itself cancels
    // out of the difference.
    if (c.inCollection)
        collection << candidate.designElementID() << neutral.designElementID();
    KXLayoutDistributor distributor(target->templateContext(), KXDesignElementIDSet(), collection);
    // Nothing is to be sorted here; the call only sets what the two measurements below are taken
    // against.
    sorter->sortQueue(QQueue<KXConfiguredTemplate>(), current, &distributor, target);

    // Areas are equal in both templates, so the subtraction leaves the name's share alone: for
    // "Zwei Fotos Left" on the right page -300 within the collection, and -150 for the same word
    // outside it.
    EXPECT_DOUBLE_EQ(sorter->measureDistance(candidate) - sorter->measureDistance(neutral), c.sideShare);
}

// Upper and lower case make no difference, "leftright" counts as the proper side although it holds
// both words, and the only page of a single-page scene is treated like a right page.
INSTANTIATE_TEST_SUITE_P(
    Sides, SorterPageSide,
    ::testing::Values(SideCase{"RightOnRightPage", 2, 1, "Zwei Fotos right", true, 300},
                      SideCase{"LeftOnRightPage", 2, 1, "Zwei Fotos Left", true, -300},
                      SideCase{"NeitherOnRightPage", 2, 1, "Zwei Fotos quer", true, 0},
                      SideCase{"RightOutsideTheCollection", 2, 1, "Zwei Fotos RIGHT", false, 150},
                      SideCase{"LeftOutsideTheCollection", 2, 1, "zwei fotos left", false, -150},
                      SideCase{"LeftOnLeftPage", 2, 0, "Zwei Fotos left", true, 300},
                      SideCase{"RightOnLeftPage", 2, 0, "Zwei Fotos right", true, -300},
                      SideCase{"BothNamesCountAsProperSide", 2, 1, "leftright", true, 300},
                      SideCase{"SinglePageTakesRightAsProper", 1, 0, "Ein Foto right", true, 300},
                      SideCase{"SinglePageTakesLeftAsWrong", 1, 0, "Ein Foto left", true, -300}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

TEST(SorterWithoutCurrentTemplate, KeepsTheOrderGiven)
{
    // Neither the ids 3, 1, 2 nor the names are in ascending order, so any sorting would show in
    // the result.
    const QQueue<KXConfiguredTemplate> given = queueOf({layout("3", "c right"), layout("1", "a"), layout("2", "b left")});
    const QList<KXConfiguredTemplate> sorted =
        KXAutoLayoutTemplateSorter::instance()->sortQueue(given, KXConfiguredTemplate(), nullptr, nullptr);
    EXPECT_EQ(namesOf(sorted), (QStringList{"c right", "a", "b left"}));
}

namespace {
class SorterOrder : public SorterFixture, public ::testing::Test
{
};
}

TEST_F(SorterOrder, InvalidCandidateSortsBehindEveryValidOne)
{
    KXPage* target = page(2, 1);
    const KXConfiguredTemplate invalid;
    // The invalid template stands first in the queue, so it can end up last only by being moved.
    const QQueue<KXConfiguredTemplate> given = queueOf({invalid, layout("5", "far"), neutral});

    const QList<KXConfiguredTemplate> sorted = sorter->sortQueue(given, current, nullptr, target);

    ASSERT_EQ(sorted.size(), 3);
    EXPECT_FALSE(sorted.last().isValid());
    EXPECT_DOUBLE_EQ(sorter->measureDistance(invalid), 10000000.0);
}

TEST_F(SorterOrder, EqualDistancesKeepTheTemplatesOwnOrder)
{
    // Ids and names rise together, 10 to 30 and a to c, so this expects the same result whichever
    // of the two decides.
    KXPage* target = page(2, 1);
    const QQueue<KXConfiguredTemplate> given = queueOf({layout("30", "c"), layout("10", "a"), layout("20", "b")});

    const QList<KXConfiguredTemplate> sorted = sorter->sortQueue(given, current, nullptr, target);

    EXPECT_EQ(namesOf(sorted), (QStringList{"a", "b", "c"}));
}

TEST_F(SorterOrder, NearerShapeAndPageSideComeFirst)
{
    KXPage* target = page(2, 1);
    // Same number of areas and same area sizes as the current template, but each 0.8 wide and 0.4
    // high instead of 0.4 by 0.8, so position and proportion alone make the distance.
    KXUnconfiguredTemplate stacked = KXUnconfiguredTemplate::create(8);
    stacked.setDesignElementID(KXDesignElementID(QStringLiteral("40")));
    stacked.setName(QStringLiteral("stacked"));
    stacked.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.1, 0.05, 0.8, 0.4)));
    stacked.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.1, 0.55, 0.8, 0.4)));
    const QQueue<KXConfiguredTemplate> given = queueOf({KXConfiguredTemplate(stacked), layout("41", "same right"), layout("42", "same left"), layout("43", "same")});

    const QList<KXConfiguredTemplate> sorted = sorter->sortQueue(given, current, nullptr, target);

    // On the right page "left" lowers the distance and "right" raises it. The stacked layout lands
    // between "same" and "same right", so its other shape costs something, but less than the wrong
    // name.
    EXPECT_EQ(namesOf(sorted), (QStringList{"same left", "same", "stacked", "same right"}));
}
