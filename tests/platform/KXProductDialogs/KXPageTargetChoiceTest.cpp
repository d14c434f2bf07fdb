/*
 * Checks the page choice for books and calendars: which pages it proposes for a scene, how far a
 * range may reach, when it signals a change and when it offers the cover. Each test builds a
 * product, lets KXPageTargetChoice::create pick the class that fits it, and calls prepare before
 * it reads or changes the selection. Changes go in through setters or straight through the child
 * widgets, and come back as ranges and counts.
 */
#include "KXArticleCatalogue.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageTargetChoiceBook.h"
#include "KXPhotoBookFixture.h"
#include "KXScene.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <memory>

namespace {
const int BOOK = 9501;
const int CALENDAR = 9502;
const int FRONT_COVER = 0x20;

// Builds a product that the caller owns. Each inner double page counts as two pages, so 12 of them
// give pages 1 to 24.
std::unique_ptr<KXModel> product(int articleId, int innerDoublePages, int coverType = FRONT_COVER)
{
    return std::unique_ptr<KXModel>(createPhotoBook(articleId, innerDoublePages, {coverType}));
}
}

class PageTargetChoice : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The two articles differ in their class, 1 and 2. The tests rely on create giving the
        // book choice for the first and another one for the second.
        KXArticleCatalogue::instance()->add(KXArticle(BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1));
        KXArticleCatalogue::instance()->add(KXArticle(CALENDAR, QStringLiteral("Kalender"), KXArticleClass(2), 1));
    }

    template <class T>
    T* child(KXPageTargetChoice* choice, const char* name)
    {
        // findChild gives null if no child has this type and object name. The tests use the result
        // at once, so the names must match those set in the choice.
        return choice->findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(PageTargetChoice, ProposesTheInnerPagesOfItsDoublePage)
{
    const std::unique_ptr<KXModel> model = product(BOOK, 12);
    std::unique_ptr<KXPageTargetChoice> choice(KXPageTargetChoice::create(model->scenes().at(3), 3, nullptr));

    choice->prepare();

    // Scene 0 is the cover and scene 1 holds pages 1 and 2, so scene 3 holds pages 5 and 6.
    EXPECT_EQ(choice->currentlyVisiblePages(), KXIntRange(5, 6));
    EXPECT_EQ(choice->innerTargetPages(), QList<KXIntRange>{KXIntRange(5, 6)});
    EXPECT_EQ(choice->countInnerTargetPages(), 2);
    EXPECT_EQ(choice->currentModelPageCount(), 24);
    EXPECT_FALSE(choice->useCover());
    EXPECT_TRUE(choice->isAnyPageSelected());
}

TEST_F(PageTargetChoice, ForTheCoverProposesTheFirstInnerDoublePage)
{
    const std::unique_ptr<KXModel> model = product(BOOK, 12);
    // The cover has no inner pages of its own to propose, so the choice falls back to the first
    // double page.
    std::unique_ptr<KXPageTargetChoice> choice(KXPageTargetChoice::create(model->firstScene(), 3, nullptr));
    choice->prepare();

    EXPECT_EQ(choice->innerTargetPages(), QList<KXIntRange>{KXIntRange(1, 2)});
}

TEST_F(PageTargetChoice, ABookRangeMayReachBeyondTheLastPageOthersMayNot)
{
    const std::unique_ptr<KXModel> book = product(BOOK, 12);
    const std::unique_ptr<KXModel> calendar = product(CALENDAR, 12);
    std::unique_ptr<KXPageTargetChoice> bookChoice(KXPageTargetChoice::create(book->scenes().at(1), 3, nullptr));
    std::unique_ptr<KXPageTargetChoice> calendarChoice(KXPageTargetChoice::create(calendar->scenes().at(1), 3, nullptr));
    bookChoice->prepare();
    calendarChoice->prepare();
    // Stops the test if the book did not get the book choice, since the different limits checked
    // below depend on it.
    ASSERT_TRUE(qobject_cast<KXPageTargetChoiceBook*>(bookChoice.get()));
    EXPECT_FALSE(qobject_cast<KXPageTargetChoiceBook*>(calendarChoice.get()));

    bookChoice->setInnerPages(KXIntRange(3, 30));
    calendarChoice->setInnerPages(KXIntRange(3, 30));

    EXPECT_EQ(bookChoice->innerTargetPages(), QList<KXIntRange>{KXIntRange(3, 30)});
    // The book has 24 pages and the range ends at 30, so it would have to grow by 6. The
    // calendar's range is cut to 24, which leaves nothing to add.
    EXPECT_EQ(bookChoice->expandingPageCount(), 6);
    EXPECT_EQ(calendarChoice->innerTargetPages(), QList<KXIntRange>{KXIntRange(3, 24)});
    EXPECT_EQ(calendarChoice->expandingPageCount(), 0);
}

TEST_F(PageTargetChoice, ABookGrowsNoFurtherThanItsArticleAllows)
{
    const std::unique_ptr<KXModel> model = product(BOOK, 12);
    // With an upper bound of 33, the wish for page 40 ends at 32, the last even page within the
    // bound.
    model->setPageBounds(0, 33);
    std::unique_ptr<KXPageTargetChoice> choice(KXPageTargetChoice::create(model->scenes().at(1), 3, nullptr));
    choice->prepare();

    // The cast holds because create gives the book choice for this article, which the test before
    // this one asserts.
    static_cast<KXPageTargetChoiceBook*>(choice.get())->setCurrentLastPage(40);

    EXPECT_EQ(choice->innerTargetPages(), QList<KXIntRange>{KXIntRange(1, 32)});
}

TEST_F(PageTargetChoice, TheUsersChangesAreSignalledAndCounted)
{
    const std::unique_ptr<KXModel> model = product(BOOK, 12);
    std::unique_ptr<KXPageTargetChoice> choice(KXPageTargetChoice::create(model->scenes().at(1), 3, nullptr));
    choice->prepare();
    // Connected after prepare, so that signals sent while the proposal is set up are not counted.
    QSignalSpy changed(choice.get(), &KXPageTargetChoice::selectionChanged);

    child<QSpinBox>(choice.get(), "lastPageSpinBox")->setValue(10);
    EXPECT_EQ(choice->countInnerTargetPages(), 10);
    child<QCheckBox>(choice.get(), "coverCheckBox")->setChecked(true);
    child<QCheckBox>(choice.get(), "innerPagesCheckBox")->setChecked(false);

    // One signal for each of the three widget changes above: the last page, the cover and the
    // inner pages.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(choice->useCover());
    // Unchecking the inner pages empties the range although the spin box was set to 10. The
    // checked cover alone still counts as a selection.
    EXPECT_TRUE(choice->innerTargetPages().isEmpty());
    EXPECT_EQ(choice->countInnerTargetPages(), 0);
    EXPECT_FALSE(child<QSpinBox>(choice.get(), "firstPageSpinBox")->isEnabled());
    EXPECT_TRUE(choice->isAnyPageSelected());
}

namespace {
struct CoverCase
{
    const char* name;
    int options;
    int coverType;
    // The cover is offered only if the options ask for it and its type takes content. Options 3
    // with the front cover give true; the same options with type 1, or options 2 with the front
    // cover, give false.
    bool offered;
};
}

class PageTargetChoiceCover : public PageTargetChoice, public ::testing::WithParamInterface<CoverCase>
{
};

TEST_P(PageTargetChoiceCover, IsOfferedWhereAskedForAndTheCoverTakesContent)
{
    const std::unique_ptr<KXModel> model = product(BOOK, 2, GetParam().coverType);
    std::unique_ptr<KXPageTargetChoice> choice(
        KXPageTargetChoice::create(model->scenes().at(1), GetParam().options, nullptr));
    choice->prepare();

    // This is only a request: where no cover is offered, useCover stays false afterwards.
    choice->setUseCover(true);

    EXPECT_EQ(choice->useCover(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageTargetChoiceCover,
                         ::testing::Values(CoverCase{"FrontCover", 3, FRONT_COVER, true},
                                           CoverCase{"OnlyAWrappingCover", 3, 1, false},
                                           CoverCase{"InnerPagesOnly", 2, FRONT_COVER, false}),
                         [](const auto& info) { return std::string(info.param.name); });
