/*
 * Checks how the editor's template controller puts layouts, backgrounds and themes on pages, and
 * how it finds the way back from a page to its template in the dock. A typical test opens a
 * product, makes a template in memory, calls the controller and then looks at which pages carry
 * the template's id, how many undo steps there are and how often templatesInBookChanged came.
 * Questions to the user go through KXRequest, where tests queue answers beforehand and read the
 * prompts afterwards. The editor is one shared object, so the product of a test is taken out of it
 * in TearDown.
 */
#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXAreaFoto.h"
#include "KXAreaType.h"
#include "KXArticle.h"
#include "KXContentControllerRegistry.h"
#include "KXDesignStyleSelectionController.h"
#include "KXDialogController.h"
#include "KXDragAndDropController.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXTemplateController.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateRegistry.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Article ids. In the book, page 0 is the cover and from scene 1 on scene n shows pages 2n - 1 and
// 2n: scene 2 shows 3 and 4, scene 12 shows 23 and 24. The card has just pages 0 and 1.
const int PHOTO_BOOK = 1001;
const int CALENDAR = 2001;
const int CARD = 3001;

// The id is all that the page checks compare, so templates made twice with the same id count as
// the same one.
KXUnconfiguredTemplate facts(const QString& id, int jigType, int layer)
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(jigType);
    made.setDesignElementID(KXDesignElementID(id));
    made.setName(id);
    made.setTemplateLayerType(layer);
    return made;
}

// Tests call this again in their checks instead of keeping the template: the id depends only on
// the number of areas, L1 for one. The areas are stacked without overlap, at 0.1, 0.3, 0.5 and so
// on, each 0.1 high.
KXConfiguredTemplate layout(int photoAreas = 1)
{
    KXUnconfiguredTemplate made = facts(QStringLiteral("L%1").arg(photoAreas), 8, KXTemplateLayerType::Layout);
    for (int i = 0; i < photoAreas; ++i)
        made.addAreaDefinition(KXTemplateAreaDefinition(KXAreaTypePhoto, QRectF(0.1, 0.1 + 0.2 * i, 0.5, 0.1)));
    return KXConfiguredTemplate(made);
}

KXConfiguredTemplate background()
{
    KXUnconfiguredTemplate made = facts(QStringLiteral("B"), 1, KXTemplateLayerType::Background);
    made.setBackgroundColor(Qt::yellow);
    return KXConfiguredTemplate(made);
}

// The id carries the page count, T2 or T3, so that themes of different length are told apart.
KXConfiguredTemplate theme(int neededPages)
{
    KXUnconfiguredTemplate made = facts(QStringLiteral("T%1").arg(neededPages), 4, KXTemplateLayerType::Theme1);
    made.setNeededPages(neededPages);
    made.addAreaDefinition(KXTemplateAreaDefinition(KXAreaTypePhoto, QRectF(0.1, 0.1, 0.3, 0.8)));
    return KXConfiguredTemplate(made);
}
}

// The editor with a new product of an article, one of its double pages shown.
class TemplateController : public ::testing::Test
{
protected:
    // Answerer and editor are shared by the tests, so both are reset; pending deleteLater calls
    // are then carried out before the next test begins.
    void TearDown() override
    {
        KXRequest::setAnswerer(nullptr);
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void open(int articleId, int shownScene)
    {
        model = KXModelFactory::createFullModel(KXArticle::createFromArticleId(articleId), false);
        editor->setModel(model);
        show(shownScene);
    }
    void show(int scene) { editor->graphicsPagesView()->setPageBundle(model->allScenes().at(scene)); }
    void putPhotos(KXPage* page, int photos)
    {
        for (int i = 0; i < photos; ++i)
            page->addArea<KXAreaFoto>(KXAreaTypePhoto)->setFoto(KXFoto(QStringLiteral("/p/%1.jpg").arg(i)));
    }
    // The indexes of the pages whose layer holds the template.
    QList<int> pagesWith(const KXConfiguredTemplate& configured, int layer) const
    {
        // Empty if no page carries the template; otherwise in the order of the model's pages, so
        // callers can compare with an ascending list.
        QList<int> indexes;
        for (const KXPage* page : model->pages())
            if (page->currentTemplate(layer).id() == configured.id())
                indexes << page->pageIndex();
        return indexes;
    }
    int steps() const { return model->undoController()->steps(); }
    QStringList askedPrompts() const
    {
        QStringList names;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            names << prompt.objectName;
        return names;
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // Initialised from editor, so it must stay declared after it.
    KXTemplateController* controller = editor->templateController();
    KXModel* model = nullptr;
};

struct DoubleClickCase {
    const char* name;
    int article;
    int shownScene;
    bool activeAreaOnRightPage;
    // A function and not a template, so the template is made when the test runs and not when the
    // table of cases is built, before any test has begun.
    KXConfiguredTemplate (*made)();
    int photosOnFirstShownPage;
    QList<int> pages;
    int signalsEmitted;
};

class DoubleClick : public TemplateController, public ::testing::WithParamInterface<DoubleClickCase>
{
};

TEST_P(DoubleClick, PutsTheTemplateOnItsTargetPagesAsOneStep)
{
    const DoubleClickCase& c = GetParam();
    open(c.article, c.shownScene);
    const QList<KXPage*> visible = editor->visiblePages();
    putPhotos(visible.first(), c.photosOnFirstShownPage);
    // The area is added only to be selected; this narrows a layout from both visible pages to the
    // last one.
    if (c.activeAreaOnRightPage)
        editor->graphicsPagesView()->selectAreas({visible.last()->addArea(KXAreaTypeText)});
    const KXConfiguredTemplate configured = c.made();
    QSignalSpy changed(controller, &KXTemplateController::templatesInBookChanged);
    const int before = steps();

    controller->changeTemplateByDoubleClick(configured);

    // Where to look for the template: themes land in Theme1, the layouts of the other cases in
    // Layout.
    const int layer = configured.isSomeTemplateThemeContent() ? int(KXTemplateLayerType::Theme1)
                                                              : int(KXTemplateLayerType::Layout);
    EXPECT_EQ(pagesWith(configured, layer), c.pages);
    // However many pages get the template, the user undoes it in one go; without a page there must
    // be no empty step.
    EXPECT_EQ(steps(), before + (c.pages.isEmpty() ? 0 : 1));
    EXPECT_EQ(changed.count(), c.signalsEmitted);
    if (c.pages.isEmpty())
        return;
    model->undoController()->undo();
    EXPECT_TRUE(pagesWith(configured, layer).isEmpty());
    model->undoController()->redo();
    EXPECT_EQ(pagesWith(configured, layer), c.pages);
}

// theme(3) in scene 12 finds only pages 23 and 24, one too few, and does nothing. With one photo
// on page 23 it goes ahead and fills both, and on a card it takes the two pages there are. On the
// cover a theme goes to pages 1 and 2 instead, while a layout goes to the page with the active
// area or else to both visible ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClick,
    ::testing::Values(
        DoubleClickCase{"ActiveAreaOnTheRightPageTakesThatPageOnly", PHOTO_BOOK, 2, true, [] { return layout(); }, 0, {4}, 1},
        DoubleClickCase{"WithoutActiveAreaEveryVisiblePage", PHOTO_BOOK, 2, false, [] { return layout(); }, 0, {3, 4}, 1},
        DoubleClickCase{"ThemeOnTheCoverGoesToTheDoublePageTheArticleNames", PHOTO_BOOK, 0, false,
                        [] { return theme(2); }, 0, {1, 2}, 1},
        DoubleClickCase{"ThemeOnAnInnerPageFillsItsDoublePage", PHOTO_BOOK, 1, true, [] { return theme(2); }, 0, {1, 2}, 1},
        DoubleClickCase{"ThemeNeedingMorePagesThanLeftDoesNothing", PHOTO_BOOK, 12, false, [] { return theme(3); }, 0, {}, 0},
        DoubleClickCase{"ThemeNeedingMorePagesGoesOnOverContentOfTheUser", PHOTO_BOOK, 12, false,
                        [] { return theme(3); }, 1, {23, 24}, 1},
        DoubleClickCase{"CardsGoOnWithThePagesThatExist", CARD, 0, false, [] { return theme(3); }, 0, {0, 1}, 1}),
    [](const ::testing::TestParamInfo<DoubleClickCase>& info) { return std::string(info.param.name); });

// The product is put together by hand with two page kinds that take no layout. Unlike a theme with
// too few pages, which is silent, this double click still announces once.
TEST_F(TemplateController, DoubleClickSkipsPagesThatNeverTakeATemplateAndStillAnnounces)
{
    model = new KXModel();
    model->setArticleId(PHOTO_BOOK);
    KXScene* scene = model->addScene();
    scene->addPage(0x80);
    scene->addPage(0x10);
    editor->setModel(model);
    show(0);
    QSignalSpy changed(controller, &KXTemplateController::templatesInBookChanged);
    controller->changeTemplateByDoubleClick(layout());
    EXPECT_TRUE(pagesWith(layout(), KXTemplateLayerType::Layout).isEmpty());
    EXPECT_EQ(steps(), 0) << "an action that changed nothing leaves no undo step";
    EXPECT_EQ(changed.count(), 1);
}

// The answers are used up in the order of the pages: No for page 1, which keeps its three photos,
// Yes for page 2, which is left with the one area of layout(1).
TEST_F(TemplateController, DoubleClickAsksOncePerPageThatWouldLosePhotos)
{
    open(PHOTO_BOOK, 1);
    const QList<KXPage*> visible = editor->visiblePages();
    putPhotos(visible.first(), 3);
    putPhotos(visible.last(), 3);
    KXRequest::clearRecording();
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::Yes));
    controller->changeTemplateByDoubleClick(layout(1));
    EXPECT_EQ(askedPrompts(), (QStringList{QStringLiteral("DlgOverwriteContentWithLayout"),
                                           QStringLiteral("DlgOverwriteContentWithLayout")}));
    EXPECT_EQ(pagesWith(layout(1), KXTemplateLayerType::Layout), QList<int>{2});
    EXPECT_EQ(visible.first()->findSomeAreas(KXAreaTypePhoto).size(), 3) << "declined: the page stays";
    EXPECT_EQ(visible.last()->findSomeAreas(KXAreaTypePhoto).size(), 1) << "agreed: the photos without room go";
}

TEST_F(TemplateController, ABundleOnAllPagesOfCardsIsOneCommandOnTheFirstPageAndNoAnnouncement)
{
    KXUnconfiguredTemplate inside = facts(QStringLiteral("card-inside"), 8, KXTemplateLayerType::Layout);
    // front knows its successor only by id, so inside has to be in the registry to be found for
    // the second page.
    KXTemplateRegistry::instance()->insertTemplate(inside);
    KXUnconfiguredTemplate front = facts(QStringLiteral("card-front"), 8, KXTemplateLayerType::Layout);
    front.setNextBundleTemplate(inside.designElementID());
    open(CARD, 0);
    QSignalSpy changed(controller, &KXTemplateController::templatesInBookChanged);
    const int before = steps();
    controller->setTemplateOnAllPages(KXConfiguredTemplate(front), 7);
    EXPECT_EQ(model->pageAtIndex(0)->layoutTemplate().id(), QStringLiteral("card-front"));
    EXPECT_EQ(model->pageAtIndex(1)->layoutTemplate().id(), QStringLiteral("card-inside"));
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(changed.count(), 0);
}

struct AllPagesCase {
    const char* name;
    int article;
    KXConfiguredTemplate (*made)();
    int strategy;
    bool asksAboutBackgrounds;
};

class OnAllPages : public TemplateController, public ::testing::WithParamInterface<AllPagesCase>
{
};

TEST_P(OnAllPages, AsksAboutBackgroundsOnlyForSomePagesOfBackgrounds)
{
    open(GetParam().article, 1);
    // One page has a background of its own.
    model->pageAtIndex(2)->backgroundArea()->setTemplateId(QStringLiteral("own"));
    KXRequest::clearRecording();
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));
    QSignalSpy changed(controller, &KXTemplateController::templatesInBookChanged);
    const KXConfiguredTemplate configured = GetParam().made();
    controller->setTemplateOnAllPages(configured, GetParam().strategy);
    // The prompt depends on template and strategy together: a background with 2 or 4 asks because
    // page 2 has its own, with 8 it does not, and a layout with 4 does not either. The signal
    // comes once in each case, even after a No.
    EXPECT_EQ(askedPrompts().contains(QStringLiteral("DlgOverwriteBackgrounds")), GetParam().asksAboutBackgrounds);
    EXPECT_EQ(changed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnAllPages,
    ::testing::Values(AllPagesCase{"BackgroundOnTheRightPagesOfACalendar", CALENDAR, background, 4, true},
                      AllPagesCase{"BackgroundOnAllPagesOfABook", PHOTO_BOOK, background, 2, true},
                      AllPagesCase{"LayoutOnTheRightPagesOfACalendar", CALENDAR, [] { return layout(); }, 4, false},
                      AllPagesCase{"BackgroundOnBothPages", PHOTO_BOOK, background, 8, false}),
    [](const ::testing::TestParamInfo<AllPagesCase>& info) { return std::string(info.param.name); });

TEST_F(TemplateController, ABackgroundDeclinedForPagesWithTheirOwnGoesOnTheOthersOnly)
{
    open(CALENDAR, 1);
    model->pageAtIndex(2)->backgroundArea()->setTemplateId(QStringLiteral("own"));
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));
    // After the No, page 2 keeps its own background and page 1, without one of its own, takes the
    // new one.
    controller->setTemplateOnAllPages(background(), 4);
    const QList<int> pages = pagesWith(background(), KXTemplateLayerType::Background);
    EXPECT_FALSE(pages.contains(2));
    EXPECT_TRUE(pages.contains(1));
}

// Three photos meet a layout with one area. A double click would ask here and, after a Yes, drop
// two; on all pages the surplus photos stay in areas of their own and the overwrite question is
// not asked.
TEST_F(TemplateController, OnAllPagesEachPageKeepsThePhotosALayoutHasNoRoomFor)
{
    open(PHOTO_BOOK, 1);
    putPhotos(model->pageAtIndex(3), 3);
    controller->setTemplateOnAllPages(layout(1), 2);
    EXPECT_EQ(model->pageAtIndex(3)->layoutTemplate().id(), layout(1).id());
    EXPECT_EQ(model->pageAtIndex(3)->findSomeAreas(KXAreaTypePhoto).withContent().size(), 3);
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty() || !askedPrompts().contains(QStringLiteral("DlgOverwriteContentWithLayout")));
}

TEST_F(TemplateController, AnInvalidTemplateGoesNowhere)
{
    open(PHOTO_BOOK, 1);
    QSignalSpy changed(controller, &KXTemplateController::templatesInBookChanged);
    // A default-constructed template leaves no step and no signal.
    controller->setTemplateOnAllPages(KXConfiguredTemplate(), 2);
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(changed.count(), 0);
}

struct AlignmentCase {
    const char* name;
    // The values combine as bits: 17 is 1 for left plus 16 for top.
    int alignment;
    int page;
};

class OnOnePage : public TemplateController, public ::testing::WithParamInterface<AlignmentCase>
{
};

// Scene 1 shows pages 1 and 2: left and top lead to page 1, right and bottom to page 2.
TEST_P(OnOnePage, TheAlignmentChoosesTheVisiblePageAndTheDropIsAnnouncedOnce)
{
    open(PHOTO_BOOK, 1);
    QSignalSpy changed(controller, &KXTemplateController::templatesInBookChanged);
    controller->setTemplatesOnPage(GetParam().alignment, KXTemplateList{background()});
    EXPECT_EQ(pagesWith(background(), KXTemplateLayerType::Background), QList<int>{GetParam().page});
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(changed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, OnOnePage,
                         ::testing::Values(AlignmentCase{"Left", 1, 1}, AlignmentCase{"Top", 16, 1},
                                           AlignmentCase{"LeftAndTop", 17, 1}, AlignmentCase{"Right", 2, 2},
                                           AlignmentCase{"Bottom", 32, 2}),
                         [](const ::testing::TestParamInfo<AlignmentCase>& info) { return std::string(info.param.name); });

TEST_F(TemplateController, StartTemplatesGoOnEveryPageAsOneStep)
{
    open(PHOTO_BOOK, 1);
    QSignalSpy changed(controller, &KXTemplateController::templatesInBookChanged);
    controller->addTemplatesToAllPages(KXTemplateList{background()});
    EXPECT_EQ(pagesWith(background(), KXTemplateLayerType::Background).size(), model->pages().size() - 1)
        << "all but the cover, which takes no design";
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(changed.count(), 1);
    // An empty list is no change, so the count stays at 1.
    controller->addTemplatesToAllPages(KXTemplateList());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TemplateController, TheVariantTemplateGoesOnTheFirstPageOfTheGivenProduct)
{
    open(PHOTO_BOOK, 1);
    // Never given to the editor, so the test owns it. The book in the editor must stay untouched.
    std::unique_ptr<KXModel> other(KXModelFactory::createFullModel(KXArticle::createFromArticleId(CARD), false));
    controller->setTemplateToFirstPage(other.get(), background(), 1);
    EXPECT_EQ(other->pageAtIndex(0)->currentTemplate(KXTemplateLayerType::Background).id(), background().id());
    EXPECT_TRUE(pagesWith(background(), KXTemplateLayerType::Background).isEmpty());
}

TEST_F(TemplateController, TheEditorsOtherControllersAnnounceThroughIt)
{
    QSignalSpy changed(controller, &KXTemplateController::templatesInBookChanged);
    // Emits the signals by hand to test the connections alone; no product is needed, and one
    // announcement each makes two.
    emit editor->dialogController()->templatesInBookChanged();
    emit editor->dragAndDropController()->templatesInBookChanged();
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(TemplateController, TheUsedThemeOfAPhotoBookIsItsDesignStyle)
{
    open(PHOTO_BOOK, 1);
    editor->visiblePages().first()->setDesignStyleID(KXDesignElementID(QStringLiteral("125115")));
    KXContentController* styles = KXContentControllerRegistry::instance()->designStyleSelectionController();
    QSignalSpy scrolled(KXContentControllerRegistry::instance(), &KXContentControllerRegistry::scrolledTo);
    controller->findUsedThemeTemplate();
    // The id set on the page comes back as the current entry of the design styles pane; for a book
    // the theme is not searched among the layouts.
    EXPECT_EQ(styles->currentJig().id, QStringLiteral("125115"));
    EXPECT_EQ(scrolled.count(), 0) << "the layouts stay where they are";
}

struct UsedTemplateCase {
    const char* name;
    int article;
    bool firstPage;
    // layer is what the controller is asked for, templateLayer is where the template was put. They
    // differ for the calendar: asked for 124, it finds the layout in 512.
    int layer;
    // 0 means the first visible page, any other value the last; it has to agree with firstPage.
    int templatePage;
    int templateLayer;
};

class UsedTemplate : public TemplateController, public ::testing::WithParamInterface<UsedTemplateCase>
{
};

TEST_P(UsedTemplate, ScrollsTheLeftDockToTheTemplateOfThePage)
{
    const UsedTemplateCase& c = GetParam();
    open(c.article, 1);
    const KXConfiguredTemplate used = c.templateLayer == KXTemplateLayerType::Layout ? layout() : background();
    KXPage* page = c.templatePage == 0 ? editor->visiblePages().first() : editor->visiblePages().last();
    page->setCurrentTemplate(used, c.templateLayer);
    QSignalSpy scrolled(KXContentControllerRegistry::instance(), &KXContentControllerRegistry::scrolledTo);
    controller->findUsedTemplate(c.firstPage, c.layer);
    ASSERT_EQ(scrolled.count(), 1);
    EXPECT_EQ(scrolled.at(0).at(0).value<KXConfiguredTemplate>().id(), used.id());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsedTemplate,
    ::testing::Values(UsedTemplateCase{"ThemeOfACalendarIsTheLayoutOfItsPage", CALENDAR, true, 124, 0, 512},
                      UsedTemplateCase{"LayoutOfTheLastPage", PHOTO_BOOK, false, 512, 1, 512},
                      UsedTemplateCase{"BackgroundOfTheFirstPage", PHOTO_BOOK, true, 1, 0, 1}),
    [](const ::testing::TestParamInfo<UsedTemplateCase>& info) { return std::string(info.param.name); });

TEST_F(TemplateController, APageWithoutTemplateShowsNothing)
{
    open(PHOTO_BOOK, 1);
    QSignalSpy scrolled(KXContentControllerRegistry::instance(), &KXContentControllerRegistry::scrolledTo);
    // A new product has no layout on this page yet; asking for it must not scroll, nor send an
    // invalid template.
    controller->findUsedTemplate(true, 512);
    EXPECT_EQ(scrolled.count(), 0);
}

TEST_F(TemplateController, TheBasicDesignButtonOpensTheCalendarDesignsFromTheTemplatesOwnSheets)
{
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    // Set beforehand so that the last check proves that the call removes it.
    registry->setDefaultStyleSheet(QStringLiteral("kalender-klassik"), QStringLiteral("Rot"));
    KXDialogController* dialogs = editor->dialogController();
    QSignalSpy opened(dialogs, &KXDialogController::calendarDesignSelectionRequested);
    // The template panes connect to the form without argument.
    ASSERT_TRUE(QMetaObject::invokeMethod(dialogs, "selectDifferentTemplateCategoryGroupForCalendar"));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(opened.at(0).at(0).toBool());
    EXPECT_TRUE(registry->defaultStyleSheet(QStringLiteral("kalender-klassik")).isEmpty());
}
