#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXArticle.h"
#include "KXContentControllerRegistry.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateListModel.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXTestTemplates.h"

#include <QAction>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <gtest/gtest.h>

using namespace KXTestTemplates;

namespace {
const int BOOK_FOR_PLACING = 1001;
const int CALENDAR_FOR_PLACING = 2001;
const QString PLACING_CATEGORY = QStringLiteral("Platzierungsprobe");
}

// The layouts tab's context-menu actions, as the user triggers them: the
// editor shows a double page of a new product, the tab's current layout is
// one of a category of its own.
struct PlacementCase
{
    const char* name;
    int action;
    int article;
    int shownScene;
    QList<int> pages;
};

class PlacementAction : public ::testing::TestWithParam<PlacementCase>
{
protected:
    void SetUp() override
    {
        KXActionRegistry* registry = KXActionRegistry::instance();
        if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(50)))
            registry->addActionFactory(new KXActionFactoryTAV());
        insert({make(8, QStringLiteral("placed-1"), PLACING_CATEGORY, 1)});
        model = KXModelFactory::createFullModel(KXArticle::createFromArticleId(GetParam().article), false);
        editor->setModel(model);
        editor->graphicsPagesView()->setPageBundle(model->allScenes().at(GetParam().shownScene));
        previousUpdateMode = pane->setUpdateAllImmediately(true);
        previousCategories = pane->selectedCategories();
        pane->setNumberOfImageAreasDirectly(-1);
        pane->setSelectedCategories(only(category(PLACING_CATEGORY)));
        ASSERT_EQ(pane->model()->rowCount(), 1);
        pane->selectionModel()->setCurrentIndex(pane->model()->index(0), QItemSelectionModel::ClearAndSelect);
    }
    void TearDown() override
    {
        pane->selectionModel()->clear();
        pane->setSelectedCategories(previousCategories);
        pane->setUpdateAllImmediately(previousUpdateMode);
        KXRequest::setAnswerer(nullptr);
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forget();
    }
    QList<int> pagesWithTheLayout() const
    {
        QList<int> indexes;
        for (const KXPage* page : model->pages())
            if (page->currentTemplate(KXTemplateLayerType::Layout).id() == QStringLiteral("placed-1"))
                indexes << page->pageIndex();
        return indexes;
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXTemplateSelectionControllerLayouts* pane = KXContentControllerRegistry::instance()->layoutSelectionController();
    KXModel* model = nullptr;
    bool previousUpdateMode = false;
    KXThematicCategorySet previousCategories;
};

TEST_P(PlacementAction, PutsTheCurrentLayoutOnThePagesItNames)
{
    QAction* action = KXActionRegistry::instance()->action(GetParam().action);
    ASSERT_TRUE(action);
    // Which actions a product offers is the state rules' business, not this test's.
    action->setEnabled(true);
    action->trigger();
    EXPECT_EQ(pagesWithTheLayout(), GetParam().pages);
}

namespace {
// The pages from first to last, every step-th.
QList<int> pagesFrom(int first, int last, int step = 1)
{
    QList<int> pages;
    for (int page = first; page <= last; page += step)
        pages << page;
    return pages;
}
}

// A photo book shows the double page of pages 3 and 4 among its 24 inner
// pages: a top page is the first of a double page, a bottom page its last.
// A wall calendar has one page per double page, so each of its pages is
// both, and the month shown is page 2.
INSTANTIATE_TEST_SUITE_P(
    TenSlots, PlacementAction,
    ::testing::Values(PlacementCase{"LeftPage", 50, BOOK_FOR_PLACING, 2, {3}},
                      PlacementCase{"RightPage", 51, BOOK_FOR_PLACING, 2, {4}},
                      PlacementCase{"TopPage", 52, BOOK_FOR_PLACING, 2, {3}},
                      PlacementCase{"BottomPage", 53, BOOK_FOR_PLACING, 2, {4}},
                      PlacementCase{"BothPages", 54, BOOK_FOR_PLACING, 2, {3, 4}},
                      PlacementCase{"AllPages", 55, BOOK_FOR_PLACING, 2, pagesFrom(1, 24)},
                      PlacementCase{"AllLeftPages", 184, BOOK_FOR_PLACING, 2, pagesFrom(1, 23, 2)},
                      PlacementCase{"AllRightPages", 185, BOOK_FOR_PLACING, 2, pagesFrom(2, 24, 2)},
                      PlacementCase{"AllTopPages", 186, BOOK_FOR_PLACING, 2, pagesFrom(1, 23, 2)},
                      PlacementCase{"AllBottomPages", 187, BOOK_FOR_PLACING, 2, pagesFrom(2, 24, 2)},
                      PlacementCase{"TheMonthShown", 183, CALENDAR_FOR_PLACING, 2, {2}},
                      PlacementCase{"AllMonths", 189, CALENDAR_FOR_PLACING, 2, pagesFrom(1, 12)},
                      PlacementCase{"AllBottomPagesOfACalendar", 187, CALENDAR_FOR_PLACING, 2, pagesFrom(1, 12)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });
