/*
 * Drives the page controller through growing, deleting, adding, copying, moving and clearing
 * pages, and compares the whole product before and after as one string. The fixture builds a
 * model, writes a short text on each page to be recognised, hands the model to the editor
 * singleton and empties the undo stack. A test then picks the current double page, scripts the
 * answers to prompts, calls one operation and checks page texts, prompts and undo steps. Editor,
 * prompts and assistant are shared by all tests, so TearDown resets them.
 */
#include "KXAreaText.h"
#include "KXArticleCatalogue.h"
#include "KXAutoBookController.h"
#include "KXDesignStyleRegistry.h"
#include "KXDuplicateSceneDialog.h"
#include "KXFotiliModel.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageController.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXTabWidgetType.h"
#include "KXTemplateRegistry.h"
#include "KXUndoController.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The catalogue id under which SetUpTestSuite registers the book; book() gives it to the model, so
// the two must agree.
const int PAGED_BOOK = 9402;
const int NORMAL = 8;
const int LEFT = 2;
const int RIGHT = 4;
const int BACK_COVER = 0x20;

// With two sides per card, scenes 2n and 2n + 1 are the front and back of card n, counted from 0.
class TwoBoardCard : public KXModel
{
public:
    bool useTwoStoryBoards() const override { return true; }
    int subPagesPerCard() const override { return 2; }
};

// What the page shows, as the texts of its text areas.
QString textOf(const KXPage* page)
{
    // Several text areas are joined by "+", so "a+b" would reveal two contents that ended up on
    // one page. A page without text areas gives an empty string.
    QStringList texts;
    for (KXAreaAbstract* area : page->areas())
        if (auto* text = qobject_cast<KXAreaText*>(area))
            texts << text->text();
    return texts.join(QLatin1Char('+'));
}

// The bar stands between pages: "a|" is a double page with an empty right page, "|" an entirely
// empty one. A scene of a single page has no bar.
QString textOf(const KXScene* scene)
{
    QStringList texts;
    for (const KXPage* page : scene->pages())
        texts << textOf(page);
    return texts.join(QLatin1Char('|'));
}

void write(KXPage* page, const QString& text)
{
    page->addArea<KXAreaText>(KXAreaTypeText)->setText(text);
}

// Scenes are separated by one space, so empty single-page scenes show up only as extra spaces.
// Five sides of which two are filled read "front back" plus three spaces. Spaces in the expected
// strings are therefore significant, at the ends too.
QString pagesText(const KXModel* model)
{
    QStringList texts;
    for (const KXScene* scene : model->scenes())
        texts << textOf(scene);
    return texts.join(QLatin1Char(' '));
}
}

class PageController : public ::testing::Test
{
protected:
    // googletest runs this once for each suite, and the derived parameterised fixtures inherit it,
    // so the same article is added again for each of them.
    static void SetUpTestSuite()
    {
        KXArticle photoBook(PAGED_BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1);
        // The 2 is the page increment: it takes the 26 pages of the chunk test to 28.
        photoBook.setPageCountOrganization(KXPageCountOrganization(KXIntRange(24, 96), 2));
        KXArticleCatalogue::instance()->add(photoBook);
    }
    // The assistant is stopped and the model taken from the editor while myModel still exists; the
    // fixture destroys the model only after this. Answerer and recorded prompts would otherwise
    // reach into the next test.
    void TearDown() override
    {
        editor()->autoBookController()->setRunning(false);
        editor()->setModel(nullptr);
        KXRequest::setAnswerer(nullptr);
        KXRequest::clearRecording();
    }
    static KXPhotoFunController* editor() { return KXPhotoFunController::instance(); }
    static KXPageController* pages() { return editor()->pageController(); }
    // Reads the model's own undo stack, so book() or cards() must have been called before.
    int steps() const { return myModel->undoController()->steps(); }

    // A photo book of double pages of two inner pages; the texts fill its
    // pages in order ("" leaves a page empty).
    KXModel* book(int doublePages, const QStringList& texts = {}, bool backCover = false)
    {
        // Meant to be called once per test: a second call would destroy the former model while the
        // editor still points to it.
        myModel = std::make_unique<KXModel>();
        myModel->setArticleId(PAGED_BOOK);
        for (int i = 0; i < doublePages; ++i) {
            KXScene* scene = myModel->addScene();
            scene->addPage(LEFT);
            scene->addPage(RIGHT);
        }
        // The back cover becomes a scene of its own after the inner ones, so its index equals
        // doublePages.
        if (backCover)
            myModel->addScene()->addPage(BACK_COVER);
        open(texts);
        return myModel.get();
    }
    // Cards of two sides, each side a double page of one page.
    KXModel* cards(int sides, const QStringList& texts = {})
    {
        myModel = std::make_unique<TwoBoardCard>();
        for (int i = 0; i < sides; ++i)
            myModel->addScene()->addPage(NORMAL);
        open(texts);
        return myModel.get();
    }
    void open(const QStringList& texts)
    {
        // Texts are matched to pages across all scenes. Surplus texts are ignored and surplus
        // pages stay empty, which lets ClearDoublePage use one list of eight texts for books of
        // different size.
        const QList<KXPage*> all = myModel->pages();
        for (int i = 0; i < texts.size() && i < all.size(); ++i)
            if (!texts.at(i).isEmpty())
                write(all.at(i), texts.at(i));
        editor()->setModel(myModel.get());
        // Comes last, so that writing the texts and opening the model don't count in steps().
        myModel->undoController()->clearUndoStack();
    }
    void goTo(int scene) { editor()->pageNavigationController()->gotoScene(scene); }

    // Owns the model; the editor gets only the raw pointer.
    std::unique_ptr<KXModel> myModel;
};

// --- page chunks ---

struct ChunkCase
{
    const char* name;
    bool assistant;
    int pagesAfter;
    int appended;
    // The page count the assistant must be told, or 0 if it must not be told anything.
    int passedToAssistant;
};

class PageChunk : public PageController, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(PageChunk, GrowsByThePageIncrementOrTellsTheAssistant)
{
    KXModel* product = book(13);
    // 13 double pages of two pages each; the expected counts in the table build on these 26.
    ASSERT_EQ(product->rangeOfAllNormalPages().countElements(), 26);
    KXAutoBookController* assistant = editor()->autoBookController();
    assistant->fotiliModel()->setArticle(product->article());
    assistant->setRunning(GetParam().assistant);
    // On the photos tab the assistant only notes the count; it builds nothing.
    editor()->onTabRaise(KXTabWidgetType(6));
    // The spies start after the preparation, so they record only what appendPageChunk causes.
    QSignalSpy appended(pages(), &KXPageController::pageChunkAppended);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    pages()->appendPageChunk();

    EXPECT_EQ(product->rangeOfAllNormalPages().countElements(), GetParam().pagesAfter);
    EXPECT_EQ(appended.count(), GetParam().appended);
    QStringList told;
    // The message to the assistant is observed through the log, and lines with another prefix are
    // ignored. Changing that prefix in the logging code breaks this test.
    for (const QList<QVariant>& line : logged)
        if (line.at(0).toString().startsWith(QLatin1String("FBA:SCP")))
            told << line.at(0).toString();
    EXPECT_EQ(told, GetParam().passedToAssistant ? QStringList{QStringLiteral("FBA:SCP %1").arg(GetParam().passedToAssistant)}
                                                 : QStringList());
    assistant->setRunning(false);
}

// Without the assistant the book grows from 26 to 28 pages and signals it once. With the assistant
// running the book stays at 26 without a signal, and only the wanted count, 26 + 2 = 28, is passed
// on.
INSTANTIATE_TEST_SUITE_P(Cases, PageChunk,
                         ::testing::Values(ChunkCase{"Editing", false, 28, 1, 0}, ChunkCase{"Assistant", true, 26, 0, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageController, RemovingAChunkShrinksWithoutSignalAndEachChunkIsOneUndoStep)
{
    KXModel* product = book(4);
    // Replaces the increment of 2 from the article, so the 8 pages go down to 4 and back to 8.
    product->setPageIncrement(4);
    QSignalSpy appended(pages(), &KXPageController::pageChunkAppended);
    pages()->removeLastPageChunk();
    EXPECT_EQ(product->rangeOfAllNormalPages().countElements(), 4);
    EXPECT_EQ(appended.count(), 0);
    pages()->appendPageChunk();
    EXPECT_EQ(product->rangeOfAllNormalPages().countElements(), 8);
    EXPECT_EQ(steps(), 2);
    // Takes back only the appended chunk; the removal before it is a separate step, so 4 pages
    // remain rather than 8.
    editor()->undo();
    EXPECT_EQ(product->rangeOfAllNormalPages().countElements(), 4);
}

// --- single pages ---

struct DeleteCase
{
    const char* name;
    // Index among all pages of the product, not among double pages: 1 is "b", the right page of
    // the first double page.
    int page;
    QMessageBox::StandardButton answer;
    bool asked;
    const char* after;
    int steps;
};

class DeleteSinglePage : public PageController, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteSinglePage, FollowsTheMoveUpDecision)
{
    KXModel* product = book(3, {"a", "b", "c", "d", "e", "f"});
    // Queued in the unasked case as well, where the check on recorded prompts shows that no
    // question came up.
    KXRequest::queueAnswer(KXPromptAnswer::pressed(GetParam().answer));
    pages()->deleteSinglePage(product->pages().at(GetParam().page));
    EXPECT_EQ(!KXRequest::recordedPrompts().isEmpty(), GetParam().asked);
    EXPECT_EQ(pagesText(product), QString::fromUtf8(GetParam().after));
    EXPECT_EQ(steps(), GetParam().steps);
    // A cancelled deletion leaves no step, so there is nothing to undo.
    if (steps() == 1) {
        editor()->undo();
        EXPECT_EQ(pagesText(product), QStringLiteral("a|b c|d e|f"));
    }
}

// Deleting "b" with Yes pulls c to f one page forward and leaves the last page empty. With No only
// the page's content goes and the others stay where they are. For the last page both would look
// the same, so no question is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteSinglePage,
    ::testing::Values(DeleteCase{"LastPageMovesUpUnasked", 5, QMessageBox::No, false, "a|b c|d e|", 1},
                      DeleteCase{"MoveUp", 1, QMessageBox::Yes, true, "a|c d|e f|", 1},
                      DeleteCase{"LeaveEmpty", 1, QMessageBox::No, true, "a| c|d e|f", 1},
                      DeleteCase{"Cancelled", 1, QMessageBox::Cancel, true, "a|b c|d e|f", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageController, AddingAPageAsksForMorePagesOnlyWhenTheLastPageIsDesigned)
{
    KXModel* product = book(2, {"a", "b", "c"});
    goTo(0);
    // The fourth page is empty, so b and c can move back by one without losing anything, and no
    // question is needed.
    pages()->addSinglePageRight();
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_EQ(pagesText(product), QStringLiteral("a| b|c"));
    EXPECT_EQ(steps(), 1);

    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::Yes));
    // Now "c" is on the last page and a further shift would push it out. With Yes the book grows
    // by two pages: an empty page, a, the empty page from before, b, c and one new empty page.
    pages()->addSinglePage(product->pages().at(0));
    EXPECT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(pagesText(product), QStringLiteral("|a |b c|")) << "a chunk was added for the last page's content";
    // Growing and inserting count as one step, so the single undo below removes the new page and
    // the added chunk together.
    EXPECT_EQ(steps(), 2);
    editor()->undo();
    EXPECT_EQ(pagesText(product), QStringLiteral("a| b|c"));

    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));
    pages()->addSinglePage(product->pages().at(0));
    EXPECT_EQ(pagesText(product), QStringLiteral("a| b|c")) << "refused: nothing added";
}

// --- duplication ---

TEST_F(PageController, ACardIsCopiedWithAllItsSidesFromItsFront)
{
    KXModel* product = cards(10, {"", "", "", "", "front", "back"});
    // Starts from the back, side 5. The copy must still begin with the front, side 4, and the
    // front of the copy, side 6, becomes the current one.
    goTo(5);
    pages()->duplicateScene();
    EXPECT_EQ(textOf(product->sceneAt(6)), QStringLiteral("front"));
    EXPECT_EQ(textOf(product->sceneAt(7)), QStringLiteral("back"));
    EXPECT_EQ(editor()->pageNavigationController()->currentScene(), product->sceneAt(6));
    EXPECT_EQ(steps(), 1);
}

TEST_F(PageController, AGroupCopyStopsAtTheProductsEnd)
{
    KXModel* product = cards(5, {"front", "back"});
    goTo(0);
    pages()->duplicateSceneToAllEmptyScenes();
    // Front and back are repeated as a pair. The fifth side has no partner and gets the front
    // only.
    EXPECT_EQ(pagesText(product), QStringLiteral("front back front back front"));
    EXPECT_EQ(steps(), 1);
    editor()->undo();
    EXPECT_EQ(pagesText(product), QStringLiteral("front back   "));
}

struct GrowCase
{
    const char* name;
    QMessageBox::StandardButton answer;
    // Upper page bound; 0 does not keep the book from growing, as the Yes case shows, while 4 is
    // already reached by the two double pages.
    int maxPages;
    const char* after;
    const char* prompt;
};

class DuplicateWithoutEmptyDoublePage : public PageController, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(DuplicateWithoutEmptyDoublePage, GrowsTheBookOnlyWhenTheUserWants)
{
    KXModel* product = book(2, {"a", "b", "c", "d"});
    product->setPageBounds(0, GetParam().maxPages);
    goTo(0);
    KXRequest::queueAnswer(KXPromptAnswer::pressed(GetParam().answer));
    pages()->duplicateScene();
    EXPECT_EQ(pagesText(product), QString::fromUtf8(GetParam().after));
    // Each case shows exactly one prompt: the question whether to grow, or, at the limit, the
    // notice that replaces it. The scripted Yes then changes nothing.
    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().objectName, QString::fromUtf8(GetParam().prompt));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateWithoutEmptyDoublePage,
    ::testing::Values(GrowCase{"Yes", QMessageBox::Yes, 0, "a|b c|d a|b", "DlgDuplicatePageRequiresMorePages"},
                      GrowCase{"No", QMessageBox::No, 0, "a|b c|d", "DlgDuplicatePageRequiresMorePages"},
                      GrowCase{"AtTheLimit", QMessageBox::Yes, 4, "a|b c|d", "DlgCannotAddMoreFotoBookPages"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageController, TheCardDialogOffersTheCardsAfterTheCurrentOne)
{
    cards(40);
    goTo(6);
    // Stays -1 if the duplicate dialog never appears, so a missing dialog can't pass for a valid
    // count.
    int offered = -1;
    KXRequest::setAnswerer([&offered](const KXPrompt& prompt) {
        if (auto* dialog = qobject_cast<KXDuplicateSceneDialog*>(prompt.dialog))
            offered = dialog->maximumCardCount();
        return KXPromptAnswer::cancelled();
    });
    pages()->duplicateSceneToSpecificScenes();
    // 40 sides make 20 cards. Scene 6 is the front of the fourth card, which leaves 20 - 4 = 16
    // behind it.
    EXPECT_EQ(offered, 16);
    EXPECT_EQ(steps(), 0);
}

struct SidesCase
{
    const char* name;
    // As the expected texts show, 0 stands for both sides, 1 for fronts only and 2 for backs only.
    int sides;
    int count;
    const char* after;
};

class DuplicateToChosenCards : public PageController, public ::testing::WithParamInterface<SidesCase> {};

TEST_P(DuplicateToChosenCards, CopiesTheSideOntoTheChosenSidesOfTheFollowingCards)
{
    KXModel* product = cards(8, {"", "", "x"});
    goTo(2);
    // GetParam is static, so the lambda can read the case without capturing the fixture.
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXDuplicateSceneDialog*>(prompt.dialog);
        dialog->setSides(GetParam().sides);
        dialog->setTargetCardsCount(GetParam().count);
        return KXPromptAnswer::acceptedDialog();
    });
    pages()->duplicateSceneToSpecificScenes();
    EXPECT_EQ(pagesText(product), QString::fromUtf8(GetParam().after));
    EXPECT_EQ(steps(), 1);
}

// The source is side 2, a front. Both sides with count 1 fill the next two sides, 3 and 4. Fronts
// with count 2 fill sides 4 and 6. Backs with count 1 fill side 5 and skip side 3, the back of the
// source's own card.
INSTANTIATE_TEST_SUITE_P(Cases, DuplicateToChosenCards,
                         ::testing::Values(SidesCase{"FrontAndBack", 0, 1, "  x x x   "},
                                           SidesCase{"Fronts", 1, 2, "  x  x  x "},
                                           SidesCase{"Backs", 2, 1, "  x   x  "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageController, WithoutCurrentDoublePageNothingIsDuplicated)
{
    KXModel* product = cards(4, {"x"});
    // Only the editor lets go of the model; the fixture still owns it, so product stays valid for
    // the comparison at the end.
    editor()->setModel(nullptr);
    pages()->duplicateScene();
    pages()->duplicateSceneToAllEmptyScenes();
    pages()->duplicateSceneToAllRearScenes();
    EXPECT_EQ(pagesText(product), QStringLiteral("x   "));
}

// --- moving double pages ---

TEST_F(PageController, EmptyDoublePagesComeToTheCurrentPlaceInOneUndoStep)
{
    KXModel* product = book(4, {"a", "b", "", "", "c", "d"});
    goTo(0);
    pages()->moveEmptyDoublePagesToFront();
    // Both empty double pages, one from the middle and one from the end, come before the current
    // one, while a|b and c|d keep their order.
    EXPECT_EQ(pagesText(product), QStringLiteral("| | a|b c|d"));
    EXPECT_EQ(steps(), 1);
    editor()->undo();
    EXPECT_EQ(pagesText(product), QStringLiteral("a|b | c|d |"));
}

struct ClearCase
{
    const char* name;
    int doublePages;
    // Index of the double page to clear. The same index must be current afterwards, so the editor
    // then shows whatever has moved up into its place.
    int scene;
    bool backCover;
    const char* after;
};

class ClearDoublePage : public PageController, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearDoublePage, EmptiesItAndMovesItBehindTheLastInnerDoublePage)
{
    KXModel* product = book(GetParam().doublePages, {"a", "b", "c", "d", "e", "f", "g", "h"}, GetParam().backCover);
    // Taken from the opened book, because the number of pages and the back cover differ from case
    // to case.
    const QString before = pagesText(product);
    goTo(GetParam().scene);
    pages()->clearDoublePageAndMoveToEnd();
    EXPECT_EQ(pagesText(product), QString::fromUtf8(GetParam().after));
    EXPECT_EQ(editor()->pageNavigationController()->currentIndex(), GetParam().scene);
    EXPECT_EQ(steps(), 1);
    editor()->undo();
    EXPECT_EQ(pagesText(product), before);
}

// Clearing c|d lets the double pages behind it move up and puts the empty one last; with a back
// cover it goes before the cover. The last two cases clear the cover itself, which holds the text
// after the inner pages. With a, b, c, d inside, b and c are dropped and d comes forward next to
// a. With only a and b inside, nothing is moved.
INSTANTIATE_TEST_SUITE_P(Cases, ClearDoublePage,
                         ::testing::Values(ClearCase{"Middle", 4, 1, false, "a|b e|f g|h |"},
                                           ClearCase{"LastStaysInPlace", 4, 3, false, "a|b c|d e|f |"},
                                           ClearCase{"BeforeTheBackCover", 4, 0, true, "c|d e|f g|h | "},
                                           // Bringing the last content forward takes two inner pages away.
                                           ClearCase{"TooFewInnerPagesToCloseUp", 1, 1, true, "a|b "},
                                           ClearCase{"LastContentComesForward", 2, 2, true, "a|d | "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageController, AClearedDoublePageStartsWithTheDefaultLayoutAndKeepsItsStyle)
{
    const KXArticleVariants red(QStringLiteral("color=red"));
    // The layout is registered for the variant color=red, and the product gets the same variant
    // below. "Rot" is thus the layout to expect on a cleared page.
    const KXConfiguredTemplate redLayout(QStringLiteral("Rot"), QString(), red);
    KXTemplateRegistry::instance()->addVariantTemplate(PAGED_BOOK, redLayout);
    KXModel* product = book(2, {"a", "b", "c", "d"});
    product->setProductVariant(red, true, true);
    const KXDesignStyle style = KXDesignStyleRegistry::instance()->firstStyle();
    ASSERT_TRUE(style.isValid());
    KXScene* first = product->sceneAt(0);
    for (KXPage* page : first->pages()) {
        page->setDesignStyleID(style.designElementID());
        // A layout other than "Rot", so the test can tell a reset page from an untouched one.
        page->setLayoutTemplate(KXConfiguredTemplate(QStringLiteral("Alt"), QString()));
    }
    // Variant, style and layout were changed after the book was opened, so the stack is emptied
    // again to let the clearing count as the only step.
    product->undoController()->clearUndoStack();
    goTo(0);

    pages()->clearDoublePageAndMoveToEnd();

    // Compares pointers: the cleared double page is the same scene object moved to the end, not a
    // new one, so first can still be used below.
    ASSERT_EQ(product->sceneAt(1), first);
    for (const KXPage* page : first->pages()) {
        EXPECT_EQ(page->layoutTemplate().id(), QStringLiteral("Rot"));
        EXPECT_EQ(page->designStyleID(), style.designElementID());
    }
    EXPECT_EQ(steps(), 1);
    editor()->undo();
    EXPECT_EQ(first->leftPage()->layoutTemplate().id(), QStringLiteral("Alt"));
}
