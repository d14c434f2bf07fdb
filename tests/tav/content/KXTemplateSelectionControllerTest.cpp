/*
 * Exercises a template selection pane from its list and selection through to downloads, page
 * placement, keyword search, the view and the editor wiring. Most tests share a fixture whose
 * SetUp inserts four layouts and narrows the pane to one category, and then act on the pane and
 * read its current template or the signals it sent. Data runs from the template registry into the
 * pane's list model, and the selection model on that list decides the current template. Changes to
 * the registry may need a model update before the pane can select the new template. The placement
 * tests swap in a recording template controller, so that they check the request made and not its
 * effect on pages.
 */
#include "KXContentControllerRegistry.h"
#include "KXDialogController.h"
#include "KXPhotoFunController.h"
#include "KXTemplateController.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXTemplateSelectionControllerBackgrounds.h"
#include "KXTemplateSelectionControllerFrames.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXTemplateSelectionControllerThemeContents.h"
#include "KXTestTemplates.h"

#include <QItemSelectionModel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace KXTestTemplates;

namespace {
const QString SHOWN = QStringLiteral("Auswahlprüfung");
const QString OTHER = QStringLiteral("Auswahlprüfung anders");
}

// A layouts pane of its own on a photo book, updating at once, over three
// layouts of one category and one of another.
class TemplateSelection : public ::testing::Test
{
protected:
    // The order matters: immediate updating comes first so that the later setters show in the list
    // at once. With -1 the list is not narrowed by photo areas, so the layouts with 1, 2 and 3
    // areas all appear once SHOWN is selected.
    void SetUp() override
    {
        insert({make(8, QStringLiteral("sel-1"), SHOWN, 1), make(8, QStringLiteral("sel-2"), SHOWN, 2),
                make(8, QStringLiteral("sel-3"), SHOWN, 3), make(8, QStringLiteral("sel-x"), OTHER, 2)});
        pane.setUpdateAllImmediately(true);
        pane.setNumberOfImageAreasDirectly(-1);
        pane.setArticle(book());
        pane.setPageType(8);
        pane.setSelectedCategories(only(category(SHOWN)));
    }
    void TearDown() override { forget(); }

    // Looks the template up in the registry by ID, whether or not the pane's list currently shows
    // it. The ID must have been inserted beforehand.
    KXConfiguredTemplate shown(const QString& id) const
    {
        return KXConfiguredTemplate(KXTemplateRegistry::instance()->findTemplateByDesignElementId(KXDesignElementID(id)));
    }

    // Constructed before SetUp inserts the templates and destroyed only after TearDown, so it has
    // to cope with the registry changing around it.
    KXTemplateSelectionControllerLayouts pane;
};

TEST_F(TemplateSelection, TheListShowsTheTemplatesOfTheChosenCategory)
{
    QStringList ids;
    for (const KXConfiguredTemplate& each : pane.model()->templates())
        ids << each.designElementID().toString();
    EXPECT_EQ(ids, QStringList({QStringLiteral("sel-1"), QStringLiteral("sel-2"), QStringLiteral("sel-3")}));
}

TEST_F(TemplateSelection, ADefaultTemplateWaitsForAListThatShowsItAndIsSelectedOnce)
{
    const KXConfiguredTemplate waiting = shown(QStringLiteral("sel-x"));
    pane.setDefaultTemplate(waiting);
    // The list still shows SHOWN, which lacks "sel-x", so this refresh must neither select the
    // default nor throw it away.
    pane.model()->update();
    EXPECT_FALSE(pane.currentTemplate().isValid());
    EXPECT_TRUE(pane.defaultTemplate().isValid());

    pane.setSelectedCategories(only(category(OTHER)));
    EXPECT_EQ(pane.currentTemplate().designElementID(), waiting.designElementID());
    EXPECT_FALSE(pane.defaultTemplate().isValid());

    // With the selection cleared, another refresh would select "sel-x" again if the default had
    // not been used up by the first time.
    pane.selectionModel()->clear();
    pane.model()->update();
    EXPECT_FALSE(pane.currentTemplate().isValid());
}

class TemplateSelectionScroll : public TemplateSelection, public ::testing::WithParamInterface<bool>
{
};

TEST_P(TemplateSelectionScroll, ScrollingWithoutSheetTitleAsksForNoSheetAndKeepsTheUpdateMode)
{
    pane.setUpdateAllImmediately(GetParam());
    // Starts from the other category, so that reaching "sel-2" forces a category change. The spies
    // come after this line and therefore count only what scrollToTemplate() causes.
    pane.setSelectedCategories(only(category(OTHER)));
    QSignalSpy sheets(&pane, &KXTemplateSelectionController::changeToCssSheet);
    QSignalSpy categories(&pane, &KXContentController::categoryChanged);

    pane.scrollToTemplate(shown(QStringLiteral("sel-2")), QString());

    EXPECT_EQ(sheets.count(), 0);
    // The jump has to be complete when the call returns, even with immediate updating off, and the
    // mode has to be the same afterwards as before.
    EXPECT_EQ(pane.updatesImmediately(), GetParam());
    EXPECT_EQ(pane.currentTemplate().designElementID().toString(), QStringLiteral("sel-2"));
    ASSERT_EQ(categories.count(), 1);
    EXPECT_EQ(categories.first().at(0).value<KXThematicCategory>(), category(SHOWN));
    // The layouts follow the layout's photo areas.
    EXPECT_EQ(pane.numberOfImageAreas(), 2);
}

INSTANTIATE_TEST_SUITE_P(UpdateMode, TemplateSelectionScroll, ::testing::Bool());

TEST_F(TemplateSelection, ScrollingWithSheetTitleAsksForTheSheet)
{
    QSignalSpy sheets(&pane, &KXTemplateSelectionController::changeToCssSheet);
    // The title reaches the receiver as the internal name of a KXThematicCategory, not as a plain
    // string.
    pane.scrollToTemplate(shown(QStringLiteral("sel-1")), QStringLiteral("Blau"));
    ASSERT_EQ(sheets.count(), 1);
    EXPECT_EQ(sheets.first().at(0).value<KXThematicCategory>().internalName(), QStringLiteral("Blau"));
}

TEST_F(TemplateSelection, TheOnlySelectedCategoryChosenAgainChangesNothing)
{
    QSignalSpy categories(&pane, &KXContentController::categoryChanged);
    // SHOWN is already the only selected category from SetUp, so no categoryChanged may follow.
    // The same spy then sees one signal for OTHER and stays at one for the unknown category.
    pane.setCategorySelectedByUser(category(SHOWN));
    EXPECT_EQ(categories.count(), 0);

    pane.setCategorySelectedByUser(category(OTHER));
    EXPECT_EQ(categories.count(), 1);
    // A category the kind does not offer is not taken.
    pane.setCategorySelectedByUser(category(QStringLiteral("gibt es nicht")));
    EXPECT_EQ(categories.count(), 1);
    EXPECT_EQ(pane.selectedCategories(), only(category(OTHER)));
}

TEST_F(TemplateSelection, ANewProductForgetsTheRememberedDownload)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    pane.wireController(editor, nullptr);
    pane.remmeberLastDownloadedTemplate(shown(QStringLiteral("sel-3")));

    // Emitted by hand with a null model, so the slots connected to this signal must accept null.
    emit editor->photoFunModelChanged(nullptr);

    EXPECT_FALSE(pane.lastDownloadedTemplate().isValid());
    // Clearing the selection first makes the check meaningful: a template still remembered would
    // be selected again by the refresh, as the next test shows for "sel-4".
    pane.selectionModel()->clear();
    pane.updateCategoriesNow();
    EXPECT_FALSE(pane.currentTemplate().isValid());
}

TEST_F(TemplateSelection, ADownloadedTemplateOfTheKindIsJumpedTo)
{
    QSignalSpy categories(&pane, &KXContentController::categoryChanged);
    KXUnconfiguredTemplate fetched = make(8, QStringLiteral("sel-4"), SHOWN, 4);
    // The insertion alone makes the pane remember "sel-4" as its last download; the test never
    // hands it to the pane.
    KXTemplateRegistry::instance()->insertTemplate(fetched);
    EXPECT_EQ(pane.lastDownloadedTemplate().designElementID().toString(), QStringLiteral("sel-4"));
    // Brings "sel-4" into the list before updateCategoriesNow() tries to select it.
    pane.model()->update();

    pane.updateCategoriesNow();

    EXPECT_EQ(pane.currentTemplate().designElementID().toString(), QStringLiteral("sel-4"));
    ASSERT_GE(categories.count(), 1);
    EXPECT_EQ(categories.last().at(0).value<KXThematicCategory>(), category(SHOWN));
    // Asking consumed it: a second refresh keeps the selection by the remembered one.
    pane.selectionModel()->clear();
    pane.updateCategoriesNow();
    EXPECT_EQ(pane.currentTemplate().designElementID().toString(), QStringLiteral("sel-4"));
}

TEST_F(TemplateSelection, ADoubleClickInTheViewAnnouncesTheTemplate)
{
    KXTemplateListView view;
    pane.connectView(&view);
    QSignalSpy chosen(&pane, &KXTemplateSelectionController::templateSelected);

    // Rows count from zero, so index 1 is the second layout, "sel-2". Emitting the view's signal
    // directly avoids depending on where the row is drawn.
    emit view.doubleClicked(pane.model()->index(1));

    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().at(0).value<KXConfiguredTemplate>().designElementID().toString(), QStringLiteral("sel-2"));
}

TEST_F(TemplateSelection, TheSelectionIsThePanesJigsAndItsCurrentTemplate)
{
    QSignalSpy selected(&pane, &KXContentController::selectedChanged);
    // ClearAndSelect moves the current index and the selection together, so currentTemplate(),
    // selectedJigs() and currentJig() all refer to row 2, "sel-3".
    pane.selectionModel()->setCurrentIndex(pane.model()->index(2), QItemSelectionModel::ClearAndSelect);

    EXPECT_EQ(pane.currentTemplate().designElementID().toString(), QStringLiteral("sel-3"));
    ASSERT_EQ(pane.selectedJigs().size(), 1);
    EXPECT_EQ(pane.currentJig().id, QStringLiteral("sel-3"));
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).value<KXConfiguredTemplate>().designElementID().toString(), QStringLiteral("sel-3"));
}

// Without a portal server the bundled designs hidden from the lists stand
// for the portal's: the view offers them, and taking them shows them.
TEST_F(TemplateSelection, DownloadingMoreBringsThePortalsDesignsIntoTheList)
{
    KXUnconfiguredTemplate portalDesign = make(8, QStringLiteral("sel-portal"), SHOWN, 2);
    // Registered but kept out of the list, so it can serve as the design still to be fetched.
    portalDesign.setVisibleInList(false);
    insert({portalDesign});
    KXTemplateListView view;
    pane.connectView(&view);
    view.resize(400, 500);
    // isVisible() is true only when the parent widgets are shown too, so without this the wait for
    // the button would time out.
    view.show();
    QPushButton* more = view.downloadMoreButton();
    QSignalSpy finished(&pane, &KXContentController::onDlpDialogFinished);

    emit pane.checkDownloadPortalHasElementsToDownload();
    // The button appears some time after the request, so the wait runs the event loop for up to 5
    // seconds. The assertion stops the test before it clicks a hidden button.
    ASSERT_TRUE(QTest::qWaitFor([more] { return more->isVisible(); }, 5000));
    QTest::mouseClick(more, Qt::LeftButton);

    // No wait here: the click is handled within mouseClick(), so the finished signal must already
    // have arrived.
    ASSERT_EQ(finished.count(), 1);
    pane.model()->update();
    pane.updateCategoriesNow();
    EXPECT_EQ(pane.currentTemplate().designElementID().toString(), QStringLiteral("sel-portal"));
    // Nothing more in the portal: the button goes.
    emit pane.checkDownloadPortalHasElementsToDownload();
    EXPECT_TRUE(QTest::qWaitFor([more] { return !more->isVisible(); }, 5000));
}

// The user sees what the click brought: the list shows the design and
// makes it current, and the button goes once the portal has nothing more.
TEST_F(TemplateSelection, AfterDownloadingTheNewDesignIsCurrentAndTheButtonGoes)
{
    KXUnconfiguredTemplate portalDesign = make(8, QStringLiteral("sel-portal"), SHOWN, 2);
    portalDesign.setVisibleInList(false);
    insert({portalDesign});
    KXTemplateListView view;
    pane.connectView(&view);
    view.resize(400, 500);
    view.show();
    QPushButton* more = view.downloadMoreButton();
    emit pane.checkDownloadPortalHasElementsToDownload();
    ASSERT_TRUE(QTest::qWaitFor([more] { return more->isVisible(); }, 5000));

    // Unlike in the previous test, neither model()->update() nor updateCategoriesNow() follows the
    // click. The click alone must refresh the list, select the new design and lead to the button
    // being hidden.
    QTest::mouseClick(more, Qt::LeftButton);

    EXPECT_EQ(pane.currentTemplate().designElementID().toString(), QStringLiteral("sel-portal"));
    EXPECT_TRUE(QTest::qWaitFor([more] { return !more->isVisible(); }, 5000));
}

// ------------------------------------------------------------------ placing on pages

namespace {
// A template controller that notes what the pane asks of it.
class RecordingTemplateController : public KXTemplateController
{
public:
    // Notes the call as the word "all", the strategy number and the template's ID, for example
    // "all 3 place-1", and changes no page.
    void setTemplateOnAllPages(const KXConfiguredTemplate& theTemplate, int insertionStrategy) override
    {
        calls << QStringLiteral("all %1 %2").arg(insertionStrategy).arg(theTemplate.designElementID().toString());
    }
    void setTemplatesOnPage(int theAlignment, const KXTemplateList& theTemplates) const override
    {
        calls << QStringLiteral("page %1 %2").arg(theAlignment).arg(theTemplates.value(0).designElementID().toString());
    }
    // Mutable because setTemplatesOnPage() is const in the base class and still has to add its
    // entry.
    mutable QStringList calls;
};

class RecordedLayouts : public KXTemplateSelectionControllerLayouts
{
public:
    RecordingTemplateController recorder;

protected:
    KXTemplateController* templateController() const override
    {
        // Inside this const method the member counts as const, hence the cast. It is well defined
        // as long as the pane itself is not a const object, which holds for the panes in these
        // tests.
        return const_cast<RecordingTemplateController*>(&recorder);
    }
};
}

struct PlacingCase
{
    const char* name;
    // A pointer to a member of the base class, so one table can name all the slots and the test
    // can call them on a RecordedLayouts object.
    void (KXTemplateSelectionController::*slot)();
    int pageType;
    qint64 articleClass;
    bool twoStoryBoards;
    bool nextBundle;
    QString call;
};

class TemplatePlacing : public ::testing::TestWithParam<PlacingCase>
{
protected:
    void TearDown() override { forget(); }
};

TEST_P(TemplatePlacing, ThePaneAsksTheTemplateControllerWithTheStrategyOfItsSlot)
{
    const PlacingCase& testCase = GetParam();
    KXUnconfiguredTemplate placed = make(8, QStringLiteral("place-1"), QStringLiteral("Platzierung"), 2);
    // Only the ID of the next template is set. No template "place-2" is inserted, so the link
    // alone must be enough to choose the bundle strategy.
    if (testCase.nextBundle)
        placed.setNextBundleTemplate(KXDesignElementID(QStringLiteral("place-2")));
    insert({placed});
    RecordedLayouts pane;
    pane.setUpdateAllImmediately(true);
    pane.setNumberOfImageAreasDirectly(-1);
    KXArticle product(4713, QStringLiteral("Produkt"), KXArticleClass(testCase.articleClass), 1);
    // Set before the article is handed to the pane, so that the pane sees the flag whether it
    // copies the article or not.
    product.setUseTwoStoryBoards(testCase.twoStoryBoards);
    pane.setArticle(product);
    pane.setPageType(testCase.pageType);
    pane.setSelectedCategories(only(category(QStringLiteral("Platzierung"))));
    // The single row is selected next. With an empty list its index would be invalid, and the slot
    // would run without a current template.
    ASSERT_EQ(pane.model()->rowCount(), 1);
    pane.selectionModel()->setCurrentIndex(pane.model()->index(0), QItemSelectionModel::ClearAndSelect);

    (pane.*testCase.slot)();

    EXPECT_EQ(pane.recorder.calls, QStringList({testCase.call}));
}

// For both pages, the page type decides: 8 gives strategy 8 and 0x20 gives 9. For all pages,
// article class 8 with a next bundle template gives 7, even with two storyboards. Class 1 ignores
// the bundle link and gives 10 with two storyboards. The remaining cases give 2. The single-page
// slots pass an alignment instead: 1, 2, 16 or 32.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplatePlacing,
    ::testing::Values(
        PlacingCase{"LeftPages", &KXTemplateSelectionController::setTemplateOnLeftPages, 8, 1, false, false, "all 3 place-1"},
        PlacingCase{"RightPages", &KXTemplateSelectionController::setTemplateOnRightPages, 8, 1, false, false, "all 4 place-1"},
        PlacingCase{"TopPages", &KXTemplateSelectionController::setTemplateOnTopPages, 8, 1, false, false, "all 5 place-1"},
        PlacingCase{"BottomPages", &KXTemplateSelectionController::setTemplateOnBottomPages, 8, 1, false, false,
                    "all 6 place-1"},
        PlacingCase{"BothInnerPages", &KXTemplateSelectionController::setTemplateOnBothPages, 8, 1, false, false,
                    "all 8 place-1"},
        PlacingCase{"BothCoverPages", &KXTemplateSelectionController::setTemplateOnBothPages, 0x20, 1, false, false,
                    "all 9 place-1"},
        PlacingCase{"AllPagesOfABook", &KXTemplateSelectionController::setTemplateOnAllPages, 8, 1, false, true,
                    "all 2 place-1"},
        PlacingCase{"AllPagesOfTwoStoryboards", &KXTemplateSelectionController::setTemplateOnAllPages, 8, 1, true, false,
                    "all 10 place-1"},
        PlacingCase{"AllCardsOfABundle", &KXTemplateSelectionController::setTemplateOnAllPages, 8, 8, true, true,
                    "all 7 place-1"},
        PlacingCase{"AllCardsWithoutBundle", &KXTemplateSelectionController::setTemplateOnAllPages, 8, 8, false, false,
                    "all 2 place-1"},
        PlacingCase{"LeftPage", &KXTemplateSelectionController::setTemplateOnLeftPage, 8, 1, false, false, "page 1 place-1"},
        PlacingCase{"RightPage", &KXTemplateSelectionController::setTemplateOnRightPage, 8, 1, false, false,
                    "page 2 place-1"},
        PlacingCase{"TopPage", &KXTemplateSelectionController::setTemplateOnTopPage, 8, 1, false, false, "page 16 place-1"},
        PlacingCase{"BottomPage", &KXTemplateSelectionController::setTemplateOnBottomPage, 8, 1, false, false,
                    "page 32 place-1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateSelection, WithoutACurrentTemplateBothAndAllPagesAskNothing)
{
    // A fresh pane with no article, category or selection. These two slots must return without
    // reaching the recorder, not pass on an invalid template.
    RecordedLayouts empty;
    empty.setTemplateOnBothPages();
    empty.setTemplateOnAllPages();
    EXPECT_TRUE(empty.recorder.calls.isEmpty());
}

TEST_F(TemplateSelection, AKeywordOffersTheWordsOfTheKindThatBeginWithIt)
{
    KXUnconfiguredTemplate meadow = make(8, QStringLiteral("kw-1"), SHOWN, 1);
    // The search covers the name as well as the keywords and ignores case: "som" finds "Sommer"
    // and "Sommerwiese", offered in lower case, while "Sonne" differs at the third letter.
    meadow.setName(QStringLiteral("Sommerwiese"));
    meadow.setKeywords({QStringLiteral("Sonne"), QStringLiteral("Sommer")});
    insert({meadow});
    QSignalSpy offered(&pane, &KXContentController::offerSuggestions);

    pane.searchForKeyWord(QStringLiteral("som"));

    // The suggestions come from the event loop after searchForKeyWord() has returned. wait() only
    // reports signals sent while it runs, so a pane that answered within the call would fail here.
    ASSERT_TRUE(offered.wait(2000));
    const auto suggestions = offered.first().at(0).value<QList<KXSearchSuggestionItem>>();
    EXPECT_TRUE(suggestions.contains(KXSearchSuggestionItem(QStringLiteral("sommer"), 1)));
    EXPECT_TRUE(suggestions.contains(KXSearchSuggestionItem(QStringLiteral("sommerwiese"), 1)));
    EXPECT_FALSE(suggestions.contains(KXSearchSuggestionItem(QStringLiteral("sonne"), 1)));
    EXPECT_EQ(pane.keyword(), QStringLiteral("som"));
}

// ------------------------------------------------------------------ the views on the bundled set

class BundledTemplateViews : public ::testing::TestWithParam<int>
{
};

// Each bundled template of the kind that fits a photo book's inner page is
// shown with a drawn preview. With KX_SCREENSHOT_DIR set, the view is
// saved there as a picture.
TEST_P(BundledTemplateViews, ShowEveryFittingTemplateWithItsPreview)
{
    std::unique_ptr<KXTemplateSelectionController> pane;
    // The parameter picks the kind of pane, 8 for layouts and 1 for backgrounds, and later names
    // the picture. The page type stays 8 for both.
    if (GetParam() == 8)
        pane = std::make_unique<KXTemplateSelectionControllerLayouts>();
    else
        pane = std::make_unique<KXTemplateSelectionControllerBackgrounds>();
    pane->setUpdateAllImmediately(true);
    pane->setNumberOfImageAreasDirectly(-1);
    pane->setArticle(KXArticle::createFromArticleId(1001));
    pane->setPageType(8);
    KXTemplateListView view;
    pane->connectView(&view);
    view.resize(360, 520);
    view.show();

    // Guards the loop below, which would pass without checking a single preview if the list were
    // empty.
    ASSERT_GT(pane->model()->rowCount(), 1);
    for (int row = 0; row < pane->model()->rowCount(); ++row) {
        const QPixmap icon = pane->model()->index(row).data(Qt::DecorationRole).value<QPixmap>();
        ASSERT_FALSE(icon.isNull()) << row;
        // The page is drawn over the whole icon but its margin.
        const QImage drawn = icon.toImage();
        // Alpha 255 at the centre proves that the page was painted, and alpha 0 in the corner that
        // the margin stayed transparent. A blank or completely filled icon fails one of the two.
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2).alpha(), 255) << row;
        EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0) << row;
    }
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        view.grab().save(QStringLiteral("%1/templates-%2.png").arg(folder).arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BundledTemplateViews, ::testing::Values(8, 1));

// ------------------------------------------------------------------ wiring to the editor

struct GroupButtonCase
{
    const char* name;
    // A function and not a pointer, so the registry is asked for the pane when the test runs and
    // not while the parameters are being built.
    std::function<KXTemplateSelectionController*()> pane;
    int opened;
};

class TemplateGroupButton : public ::testing::TestWithParam<GroupButtonCase>
{
};

// The editor wires the panes once; the basic-design button of the layouts
// and the themes opens the calendar designs, no other pane has it wired.
TEST_P(TemplateGroupButton, OpensTheCalendarDesignsFromLayoutsAndThemesOnly)
{
    // Fetched before the pane, because the wiring under test belongs to the editor.
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    QSignalSpy opened(editor->dialogController(), &KXDialogController::calendarDesignSelectionRequested);
    emit GetParam().pane()->selectDifferentTemplateCategoryGroup();
    // The exact count also catches double wiring: a pane connected twice would request the dialog
    // twice for one signal.
    EXPECT_EQ(opened.count(), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Panes, TemplateGroupButton,
    ::testing::Values(
        GroupButtonCase{"Layouts",
                        [] { return KXContentControllerRegistry::instance()->layoutSelectionController(); }, 1},
        GroupButtonCase{"Themes",
                        [] { return KXContentControllerRegistry::instance()->themeContentSelectionController(); }, 1},
        GroupButtonCase{"Backgrounds",
                        [] { return KXContentControllerRegistry::instance()->backgroundSelectionController(); }, 0},
        GroupButtonCase{"Frames", [] { return KXContentControllerRegistry::instance()->frameSelectionController(); },
                        0}),
    [](const auto& info) { return std::string(info.param.name); });
