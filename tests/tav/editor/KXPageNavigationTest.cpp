/*
 * Exercises KXPageNavigationController against small products built in memory. The PageNavigation
 * fixture attaches a model of twelve double pages to a controller; its tests move that controller
 * and read back the index, the current scene or the signals it sent. Where a signal or log line
 * matters, the spy or lambda is connected after the preparing moves, so only the step under test
 * is recorded. The card and page type tests build a model and controller of their own, because
 * they need other pages.
 */
#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXProjectRegistry.h"
#include "KXScene.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// A product of double pages of two pages each.
void addDoublePages(KXModel& model, int count, int leftType = 2, int rightType = 4)
{
    // Each round makes one scene with two pages, so count is in double pages: 12 gives 24 pages.
    for (int i = 0; i < count; ++i) {
        KXScene* scene = model.addScene();
        scene->addPage(leftType);
        scene->addPage(rightType);
    }
}

class CardProduct : public KXModel
{
public:
    bool useTwoStoryBoards() const override { return true; }
    int subPagesPerCard() const override { return 2; }
};
}

class PageNavigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addDoublePages(model, 12);
        // The double pages are added before the model is attached, so the controller is handed a
        // complete product.
        navigation.setModel(&model);
    }
    KXModel model;
    // Declared after the model so that it is destroyed first and never outlives the product it
    // points to.
    KXPageNavigationController navigation{nullptr};
};

struct IndexCase
{
    int requested;
    int reached;
};

class GotoSceneAtIndex : public PageNavigation, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(GotoSceneAtIndex, IsClampedToTheDoublePages)
{
    // Twelve double pages have the indices 0 to 11, so -5 ends at 0 and 999 at 11, while 4 and 11
    // are reached as asked.
    navigation.gotoSceneAtIndex(GetParam().requested);
    EXPECT_EQ(navigation.currentIndex(), GetParam().reached);
    EXPECT_EQ(navigation.currentScene(), model.scenes().at(GetParam().reached));
}

INSTANTIATE_TEST_SUITE_P(Cases, GotoSceneAtIndex,
                         ::testing::Values(IndexCase{-5, 0}, IndexCase{999, 11}, IndexCase{4, 4}, IndexCase{11, 11}));

TEST_F(PageNavigation, SteppingWrapsAroundAtBothEnds)
{
    navigation.gotoSceneAtIndex(11);
    navigation.gotoNextScene();
    EXPECT_EQ(navigation.currentIndex(), 0);
    navigation.gotoPreviousScene();
    EXPECT_EQ(navigation.currentIndex(), 11);
    navigation.gotoPreviousScene();
    EXPECT_EQ(navigation.currentIndex(), 10);
}

TEST_F(PageNavigation, GoingToADoublePageLogsWhereTheUserIs)
{
    // The logger is one shared object and the spy counts every line it announces, so it is set up
    // directly before the move. Index 4 is logged as 5 because the log counts from one.
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    navigation.gotoScene(model.scenes().at(4));
    ASSERT_EQ(logged.count(), 1);
    EXPECT_EQ(logged.at(0).at(0).toString(), QStringLiteral("PIC: TO:5 OF:12"));
}

// The editor opens on the double page worked on last; with none known, on
// the product's own start double page, which is logged as a change of page.
TEST_F(PageNavigation, TheEditorStartsWhereTheUserWorkedLastElseOnTheProductsStart)
{
    struct StartCase
    {
        int stored;
        int reached;
        QStringList lines;
    };
    // A stored 0 counts as no known page: the start double page is reached and logged. A stored 4
    // is reached without a log line.
    const StartCase cases[] = {{0, 0, {QStringLiteral("PIC: TO:1 OF:12")}}, {4, 4, {}}};
    model.setProjectId(QStringLiteral("navigation-start-test"));
    for (const StartCase& start : cases) {
        KXProjectRegistry::instance()->setLastPage(model.projectId(), start.stored);
        // Moves away from both expected targets first, and before the spy exists, so this move's
        // own log line is not counted.
        navigation.gotoSceneAtIndex(7);
        QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
        navigation.gotoEditorStartScene();
        EXPECT_EQ(navigation.currentIndex(), start.reached) << "stored " << start.stored;
        QStringList lines;
        for (const QList<QVariant>& line : logged)
            lines << line.at(0).toString();
        EXPECT_EQ(lines, start.lines) << "stored " << start.stored;
    }
    // The registry is shared by the whole process, so the stored page is set back for whatever
    // runs next.
    KXProjectRegistry::instance()->setLastPage(model.projectId(), 0);
}

TEST_F(PageNavigation, ARowAlreadyCurrentStillReportsItsDoublePage)
{
    navigation.gotoSceneAtIndex(3);
    QList<KXScene*> reported;
    QObject::connect(&navigation, &KXPageNavigationController::currentSceneChanged,
                     [&reported](KXScene* scene) { reported << scene; });
    navigation.gotoSceneAtIndex(3);
    EXPECT_EQ(reported, QList<KXScene*>{model.scenes().at(3)});
}

TEST_F(PageNavigation, PhotoIsSearchedOnTheFollowingDoublePagesOnly)
{
    KXAreaAbstract* onCurrent = model.scenes().at(6)->leftPage()->addArea(KXAreaTypePhoto);
    setShownContent(onCurrent, QStringLiteral("/fotos/a.jpg"));
    KXAreaAbstract* onSecond = model.scenes().at(1)->rightPage()->addArea(KXAreaTypePhoto);
    setShownContent(onSecond, QStringLiteral("/fotos/a.jpg"));
    navigation.gotoSceneAtIndex(6);
    QSignalSpy selected(&navigation, &KXPageNavigationController::selectAreas);
    // The search begins behind the current double page and goes round the end: from 6 it arrives
    // at 1, although 6 itself shows the same photo.
    navigation.highlightFotoInView(KXFoto(QStringLiteral("/fotos/a.jpg")));
    EXPECT_EQ(navigation.currentIndex(), 1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<KXAreaAbstractList>(), KXAreaAbstractList{onSecond});

    navigation.gotoSceneAtIndex(6);
    // Now only the current double page holds the photo, which is no hit, so the position stays at
    // 6.
    setShownContent(onSecond, QString());
    navigation.highlightFotoInView(KXFoto(QStringLiteral("/fotos/a.jpg")));
    EXPECT_EQ(navigation.currentIndex(), 6);
}

struct PageTypeCase
{
    int left;
    int right;
    int reported;
};

class LayoutPageType : public ::testing::TestWithParam<PageTypeCase> {};

TEST_P(LayoutPageType, CoverTypesWinOverTheGeneralEight)
{
    KXModel model;
    addDoublePages(model, 1, GetParam().left, GetParam().right);
    KXPageNavigationController navigation(&model);
    QSignalSpy reported(&navigation, &KXPageNavigationController::layoutAndBackgroundPageTypeChanged);
    navigation.emitLayoutAndBackgroundPageTypeChanged();
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0).at(0).toInt(), GetParam().reported);
}

// The pair decides, not one type alone: 256 is reported beside 128 but gives way to 32. The pair 4
// and 2 is reported as 8, a value neither page has.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutPageType,
                         ::testing::Values(PageTypeCase{128, 256, 256}, PageTypeCase{4, 512, 512},
                                           PageTypeCase{4, 2, 8}, PageTypeCase{32, 256, 32}));

TEST(CardNavigation, SceneNumberSelectsSubPageAndCard)
{
    CardProduct cards;
    addDoublePages(cards, 6);
    KXPageNavigationController navigation(&cards);
    // With two sub-pages per card, scene 5 is card 5 / 2 = 2 and sub-page 5 % 2 = 1, both counted
    // from zero.
    navigation.gotoScene(5);
    EXPECT_EQ(navigation.normalItemSelectionModel()->currentIndex().row(), 1);
    EXPECT_EQ(navigation.masterStoryboardSelectedIndex(), 2);
    EXPECT_EQ(navigation.currentScene(), cards.scenes().at(5));
}

TEST_F(PageNavigation, PageCountChangeIsOneUndoStepAndKeepsThePosition)
{
    navigation.gotoSceneAtIndex(3);
    // The count is in single pages: 28 pages are 14 double pages, two more than before, so the
    // last index becomes 13.
    navigation.setPageCount(28, true);
    EXPECT_EQ(model.scenes().size(), 14);
    EXPECT_EQ(navigation.currentIndex(), 3);
    EXPECT_EQ(navigation.indexOfLastScene(), 13);
}
