/*
 * Checks how KXPhotoFunController puts design styles on the pages of a photo book, and what it
 * asks, logs and records for undo while doing so. Each test gets a new book. Dialogs do not wait
 * for a user: an answerer set beforehand fills them in and accepts or cancels, so it has to be in
 * place before the call that opens the dialog. The results are read from the styles of the pages,
 * the caught log lines and the undo steps. Editor, settings, log and prompts are shared by the
 * process, which is why the fixture resets what a test changes.
 */
#include "KXAutoBookController.h"
#include "KXAppearanceConfig.h"
#include "KXArticleCatalogue.h"
#include "KXDesignStyleTargetDialog.h"
#include "KXDragAndDropController.h"
#include "KXEditorSettings.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXTargetDesignStyleDialog.h"
#include "KXUndoController.h"

#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXDesignStyleRegistry.h"
#include "KXDesignStyleSelectionControllerBookTemplates.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// The style most tests apply. styledPages looks for its id by default, and id and name come back
// in the expected log lines.
const KXDesignStyle CLASSIC(KXDesignElementID(QStringLiteral("125115")), QStringLiteral("Klassisch"));
// The bundled style whose pages give their areas borders and shadows.
const KXDesignElementID MODERN(QStringLiteral("125116"));
}

// A photo book with a cover double page and four inner double pages,
// pages 1 to 8.
class DesignStyles : public ::testing::Test
{
protected:
    static const int ARTICLE = 9431;

    static void SetUpTestSuite()
    {
        // Registered once for the suite, before the first book is created from this article
        // number.
        KXArticleCatalogue::instance()->add(KXArticle(ARTICLE, QStringLiteral("Fotobuch"), KXArticleClass(1), 1));
    }

    void SetUp() override
    {
        // Answerer and recorded prompts are static state, so they are reset before and after a
        // test.
        KXPromptScript::reset();
        // Two cover pages and four inner double pages make 2 + 8 = 10 pages, the MAXPAGES:10 of
        // the expected log lines.
        product = createPhotoBook(ARTICLE, 4, {COVER_PAGE, COVER_PAGE});
        editor->setModel(product);
        KXEditorSettings::instance()->setShowMVDDesignChooserDialog(true);
        // The catcher is the context of the connection, so the link ends with the fixture and
        // later log lines do not reach its destroyed list.
        QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, &lineCatcher, [this](const QString& line) {
            // Other log output is left out, so the tests can count the lines. The filter has to
            // match the spelling that is logged.
            if (line.contains(QLatin1String("appyStyle")) || line.startsWith(QLatin1String("DESIGNSTYLEPREVIEW")))
                lines << line;
        });
    }

    void TearDown() override
    {
        // The editor outlives the test. A flag left on would keep the next one from being asked
        // for pages.
        editor->autoBookController()->setRunning(false);
        KXEditorSettings::instance()->setShowMVDDesignChooserDialog(false);
        editor->setModel(nullptr);
        // Objects handed to deleteLater wait for an event loop, which does not run between the
        // tests; this deletes them now, before the next book is set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // The numbered pages that carry the style, and whether the cover does.
    QList<int> styledPages(const KXDesignElementID& style = CLASSIC.designElementID()) const
    {
        // Collected in the order of the product's pages. The two cover pages come first and both
        // give 0.
        QList<int> numbers;
        for (const KXPage* page : product->pages()) {
            if (page->designStyleID() == style)
                numbers << page->visiblePageNumber();
        }
        return numbers;
    }

    // Answers the range dialog with the pages (and the cover); false cancels.
    void answerRange(bool accept, int first = 0, int last = -1, bool cover = false)
    {
        // The values are captured by copy because the answerer runs after this function has
        // returned. A dialog of another kind is cancelled, so an unexpected one does not pass as
        // answered.
        KXRequest::setAnswerer([=](const KXPrompt& prompt) {
            auto* dialog = qobject_cast<KXDesignStyleTargetDialog*>(prompt.dialog);
            if (!dialog || !accept)
                return KXPromptAnswer::cancelled();
            dialog->setUseCover(cover);
            dialog->setInnerRange(first, last);
            return KXPromptAnswer::acceptedDialog();
        });
    }

    int steps() const { return product->undoController()->steps(); }

    static const int COVER_PAGE = 32;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = nullptr;
    // Serves just as the context object for the log connection; it has no behaviour of its own.
    QObject lineCatcher;
    QStringList lines;
};

// A set of page ranges with the part of the log line and the styled pages expected for it.
struct RangeCase
{
    const char* name;
    // The range from 0 to -1 stands for the cover; the others are visible page numbers, both ends
    // included.
    QList<KXIntRange> ranges;
    QString logged;
    QList<int> styled;
};

class StyleRanges : public DesignStyles, public ::testing::WithParamInterface<RangeCase>
{
};

// Applies the ranges directly, without the dialog. The cover is logged apart from the ranges
// wherever it stands in the list: with 1 to 1, cover, 7 to 8 the line reads COVER:1 [1, 1] [7, 8].
// Without an inner range [0, 0] is written.
TEST_P(StyleRanges, AreStyledInOneStepAndLoggedWithTheCoverApart)
{
    const RangeCase& c = GetParam();
    editor->applyStyleToPageRanges(c.ranges, CLASSIC, KXSpotColor());

    EXPECT_EQ(styledPages(), c.styled);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first(), QStringLiteral("ACTION:appyStyle METHOD:menudialog TYPE:style ") + c.logged
                                 + QStringLiteral(" MAXPAGES:10 DESIGNELEMENTID:125115 NAME:Klassisch"));
    // An empty list of ranges is still logged, but there is no styled page to undo.
    if (c.styled.isEmpty())
        return;
    // Several ranges together are one step, so a single undo clears cover and inner pages.
    EXPECT_EQ(steps(), 1);
    product->undoController()->undo();
    EXPECT_TRUE(styledPages().isEmpty());
}

// Cover pages carry no number: they show as 0 here.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleRanges,
    ::testing::Values(RangeCase{"NoRange", {}, "COVER:0 [0, 0]", {}},
                      RangeCase{"OnlyTheCover", {KXIntRange(0, -1)}, "COVER:1 [0, 0]", {0, 0}},
                      RangeCase{"PagesTwoToFive", {KXIntRange(2, 5)}, "COVER:0 [2, 5]", {2, 3, 4, 5}},
                      RangeCase{"CoverAndTwoRanges",
                                {KXIntRange(1, 1), KXIntRange(0, -1), KXIntRange(7, 8)},
                                "COVER:1 [1, 1] [7, 8]",
                                {0, 0, 1, 7, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

// The third argument makes the style a book template, and that alone turns TYPE:style into
// TYPE:book in the line.
TEST_F(DesignStyles, ABookTemplateIsLoggedAsBook)
{
    const KXDesignStyle book(KXDesignElementID(QStringLiteral("777")), QStringLiteral("Hochzeit"), true);
    editor->applyStyleToPageRanges({KXIntRange(3, 4)}, book, KXSpotColor());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first(),
              QStringLiteral("ACTION:appyStyle METHOD:menudialog TYPE:book COVER:0 [3, 4] MAXPAGES:10 "
                             "DESIGNELEMENTID:777 NAME:Hochzeit"));
}

// The pages entered in the dialog are the ones styled, with both ends counted: 2 to 5 gives four
// pages.
TEST_F(DesignStyles, TheRangeDialogChoosesThePagesOfTheStyle)
{
    answerRange(true, 2, 5);
    editor->applyStylePartially(CLASSIC, KXSpotColor());
    EXPECT_EQ(styledPages(), (QList<int>{2, 3, 4, 5}));
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(lines.size(), 1);
}

TEST_F(DesignStyles, ACancelledRangeDialogChangesAndLogsNothing)
{
    answerRange(false);
    editor->applyStylePartially(CLASSIC, KXSpotColor());
    EXPECT_TRUE(styledPages().isEmpty());
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(lines.isEmpty());
}

// While the assistant runs, activating a style opens no dialog, even though an answerer is ready.
// The final list holds pages 2 to 5 alone, so the first call left no style on other pages either.
TEST_F(DesignStyles, AStyleActivatedInItsTabAsksForThePagesOnlyOutsideTheAssistant)
{
    answerRange(true, 2, 5);
    editor->autoBookController()->setRunning(true);
    editor->dragAndDropController()->applyStyleOnEntireProduct(CLASSIC, KXSpotColor());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    editor->autoBookController()->setRunning(false);
    editor->dragAndDropController()->applyStyleOnEntireProduct(CLASSIC, KXSpotColor());
    EXPECT_EQ(styledPages(), (QList<int>{2, 3, 4, 5}));
}

// The null style is turned away before the dialog, so neither a prompt nor a log line appears.
TEST_F(DesignStyles, ANullStyleAsksForNoPages)
{
    editor->applyStylePartially(KXDesignStyle(), KXSpotColor());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_TRUE(lines.isEmpty());
}

// Pages 1 to 8 are styled and 3 to 6 cleared again, which leaves 1, 2, 7 and 8. Applying and
// removing are one undo step each.
TEST_F(DesignStyles, RemovingTakesTheStyleOffTheChosenPagesInOneStepWithoutALogLine)
{
    editor->applyStyleToPageRanges({KXIntRange(1, 8)}, CLASSIC, KXSpotColor());
    // Applying has logged its own line; it is dropped so that the last check sees the removal
    // alone.
    lines.clear();
    answerRange(true, 3, 6);
    editor->removeStyle();
    EXPECT_EQ(styledPages(), (QList<int>{1, 2, 7, 8}));
    EXPECT_EQ(steps(), 2);
    EXPECT_TRUE(lines.isEmpty());
}

// Cancelling leaves the book as it is but is still written to the log, with a line of its own
// kind.
TEST_F(DesignStyles, ACancelledDesignChooserIsLogged)
{
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    editor->startFotoBookTemplateSelectionDialog(KXSpotColor());
    EXPECT_EQ(lines, QStringList{QStringLiteral("DESIGNSTYLEPREVIEW ACTION:cancel")});
    EXPECT_EQ(steps(), 0);
}

TEST_F(DesignStyles, TheChosenDesignGoesOnTheCoverAndAllPages)
{
    // If the chooser does not offer the style, the dialog is cancelled and the page check below
    // fails, instead of some other style being accepted.
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXTargetDesignStyleDialog*>(prompt.dialog);
        return dialog && dialog->setDesignStyle(MODERN) ? KXPromptAnswer::acceptedDialog()
                                                        : KXPromptAnswer::cancelled();
    });
    editor->startFotoBookTemplateSelectionDialog(KXSpotColor());
    // Two zeros for the cover, then the eight inner pages: the chooser asks for no range.
    EXPECT_EQ(styledPages(MODERN), (QList<int>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QLatin1String("COVER:1 [1, 8] MAXPAGES:10 DESIGNELEMENTID:125116")));
    EXPECT_EQ(steps(), 1);
}

// With the setting off, the call returns without dialog, style or log line, not even the one for a
// cancelled chooser.
TEST_F(DesignStyles, TheChooserSwitchedOffInTheSettingsAsksNothing)
{
    KXEditorSettings::instance()->setShowMVDDesignChooserDialog(false);
    editor->startFotoBookTemplateSelectionDialog(KXSpotColor());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_TRUE(lines.isEmpty());
}

// The answer comes from the first page of the double page that has a style. An unstyled page is
// passed over, so the second page's style counts until the first page gets one.
TEST_F(DesignStyles, TheFirstStyledPageOfTheDoublePageDecidesAboutDecorations)
{
    const QList<KXAreaDecorationPart> border{KXAreaDecorationPart::Border};
    const QList<KXAreaDecorationPart> corners{KXAreaDecorationPart::Corners, KXAreaDecorationPart::Border};
    EXPECT_FALSE(editor->pageStyleHasAreaDeco(border));
    KXPage* second = editor->currentScene()->pages().at(1);
    second->setDesignStyleID(MODERN);
    EXPECT_TRUE(editor->pageStyleHasAreaDeco(border));
    // Only the first part of the list counts.
    EXPECT_FALSE(editor->pageStyleHasAreaDeco(corners));
    // An empty list has no first part to ask for and must give false, although the page's style
    // has decorations.
    EXPECT_FALSE(editor->pageStyleHasAreaDeco({}));
    // The first page's style, which defines no decoration, comes first.
    editor->currentScene()->pages().at(0)->setDesignStyleID(CLASSIC.designElementID());
    EXPECT_FALSE(editor->pageStyleHasAreaDeco(border));
}

// A raised tab and the signal values expected from it; an empty list means that no signal is sent.
struct TabCase
{
    const char* name;
    int tab;
    bool assistant;
    QList<bool> emitted;
};

class RaisedTabs : public DesignStyles, public ::testing::WithParamInterface<TabCase>
{
};

// The signal says true for the book templates and false for the styles, and other tabs send none.
// The assistant suppresses it, yet the raised tab is remembered in each case.
TEST_P(RaisedTabs, TellWhetherTheBookTemplatesOrTheStylesAreShownOutsideTheAssistant)
{
    const TabCase& c = GetParam();
    editor->autoBookController()->setRunning(c.assistant);
    // Set up after the assistant's flag, so that signals caused by changing the flag are not
    // counted.
    QSignalSpy active(editor, &KXPhotoFunController::bookTemplatesOrStylesTabActive);
    editor->onTabRaise(KXTabWidgetType(c.tab));

    QList<bool> emitted;
    for (const QList<QVariant>& arguments : active)
        emitted << arguments.first().toBool();
    EXPECT_EQ(emitted, c.emitted);
    EXPECT_EQ(editor->lastRaisedTabType(), c.tab);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaisedTabs,
                         ::testing::Values(TabCase{"DesignStyles", 11, false, {false}},
                                           TabCase{"DesignStylesInTheAssistant", 11, true, {}},
                                           TabCase{"BookTemplates", 18, false, {true}},
                                           TabCase{"Photos", 6, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A start date, the month and year chosen for it, and the date that must result.
struct MonthCase
{
    const char* name;
    QDate start;
    int month;
    int year;
    QDate expected;
};

class StartMonths : public DesignStyles, public ::testing::WithParamInterface<MonthCase>
{
};

// The day is kept if the new month has it and otherwise becomes the month's last: 31 January goes
// to 28 February in 2027 and to 29 February in the leap year 2028. Choosing the month already set
// changes nothing and records no step.
TEST_P(StartMonths, KeepTheDayWhereTheMonthHasItAndAreOneStep)
{
    const MonthCase& c = GetParam();
    // Set directly on the product. This adds no undo step, so the count below belongs to
    // setStartMonth.
    product->setStartDate(c.start);
    editor->setStartMonth(c.month, c.year, false);

    EXPECT_EQ(product->startDate(), c.expected);
    EXPECT_EQ(steps(), c.expected == c.start ? 0 : 1);
    if (c.expected == c.start)
        return;
    product->undoController()->undo();
    EXPECT_EQ(product->startDate(), c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartMonths,
    ::testing::Values(MonthCase{"SameMonthAndYear", QDate(2027, 3, 15), 3, 2027, QDate(2027, 3, 15)},
                      MonthCase{"NextYear", QDate(2027, 3, 15), 3, 2028, QDate(2028, 3, 15)},
                      MonthCase{"EndOfJanuaryToFebruary", QDate(2027, 1, 31), 2, 2027, QDate(2027, 2, 28)},
                      MonthCase{"EndOfJanuaryToALeapFebruary", QDate(2027, 1, 31), 2, 2028, QDate(2028, 2, 29)},
                      MonthCase{"ThirtyFirstToApril", QDate(2027, 12, 31), 4, 2028, QDate(2028, 4, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

// The chooser shows its own three lists (design styles, book templates of
// both forms) for the product's article, apart from the left dock's panes;
// "Weitere Designs" asks the first of them of that kind for more.
TEST_F(DesignStyles, TheChooserShowsItsOwnListsForTheArticleAndAsksThemForMore)
{
    const auto models = editor->designSelectionDialogModelsForMVD();
    QList<KXJigType> kinds;
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        kinds << it.value().first;
        // Stops before a null pointer would be used in the next line.
        ASSERT_TRUE(it.value().second);
        EXPECT_EQ(it.value().second->model(), it.key());
    }
    // The map is ordered by its keys and not by kind, so the kinds are sorted before they are
    // compared.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (QList<KXJigType>{2048, 4096, 4096}));
    const QList<KXContentController*> controllers = editor->designSelectionDialogControllersForMVD();
    // The lists are reached by index below, so a wrong number has to end the test here.
    ASSERT_EQ(controllers.size(), 3);
    for (KXContentController* controller : controllers) {
        EXPECT_EQ(controller->article(), product->article());
        // The registry holds one controller for a kind, and the chooser must not share it.
        EXPECT_NE(controller, KXContentControllerRegistry::instance()->controller(controller->jigType()));
    }
    QSignalSpy styles(controllers.at(0), &KXContentController::downloadMore);
    QSignalSpy books(controllers.at(1), &KXContentController::downloadMore);
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        // The button is pressed while the dialog is open, and the dialog is cancelled afterwards,
        // so no style is applied along the way.
        if (auto* dialog = qobject_cast<KXTargetDesignStyleDialog*>(prompt.dialog))
            dialog->findChild<QPushButton*>(QStringLiteral("downloadMoreDesignsButton"))->click();
        return KXPromptAnswer::cancelled();
    });
    editor->startFotoBookTemplateSelectionDialog(KXSpotColor());
    EXPECT_EQ(styles.count(), 1);
    EXPECT_EQ(books.count(), 0);
    // Kind 4096 belongs to two of the three lists. The request goes to the one at index 1, the
    // first of them.
    editor->handleDownloadMoreForDesignSelectionDialog(4096);
    EXPECT_EQ(books.count(), 1) << "the first book-template list";
}

// After the chooser the book-templates tab shows the pages of the chosen
// template, 300 ms later; a plain style or a basic design shows none.
struct ShownTemplateCase
{
    const char* name;
    const char* style;
    bool shown;
};

class BookTemplatePages : public DesignStyles, public ::testing::WithParamInterface<ShownTemplateCase>
{
};

// The signal must not come at once, must come after the delay for a book template, and must stay
// away for the other two.
TEST_P(BookTemplatePages, AppearAfterTheTabForABookTemplateOnly)
{
    const KXDesignStyle style =
        KXDesignStyleRegistry::instance()->findStyleByDesignElementId(KXDesignElementID(QString::fromLatin1(GetParam().style)));
    // The ids have to be known to the style registry. An invalid style would make the cases
    // without a signal pass for the wrong reason.
    ASSERT_TRUE(style.isValid());
    auto* books = KXContentControllerRegistry::instance()->bookTemplatesSelectionController();
    QSignalSpy pages(books, &KXDesignStyleSelectionControllerAbstract::showBookTemplatePages);
    editor->showBookTemplatePages(style);
    EXPECT_EQ(pages.count(), 0) << "not before the tab is up";
    // Waits 100 ms longer than the delay and keeps the event loop running, without which a timer
    // would not fire.
    QTest::qWait(400);
    ASSERT_EQ(pages.count(), GetParam().shown ? 1 : 0);
    // The list of signals is empty in the other cases, so there is no first entry to read.
    if (GetParam().shown)
        EXPECT_EQ(pages.first().first().value<KXDesignStyle>().designElementID(), style.designElementID());
}

INSTANTIATE_TEST_SUITE_P(Styles, BookTemplatePages,
                         ::testing::Values(ShownTemplateCase{"BookTemplate", "130101", true},
                                           ShownTemplateCase{"PlainStyle", "125116", false},
                                           ShownTemplateCase{"BasicDesign", "125117", false}),
                         [](const ::testing::TestParamInfo<ShownTemplateCase>& info) { return std::string(info.param.name); });

// Two calls in quick succession lead to one signal, and it carries the style of the second. The
// second style is a null one here, which makes it easy to tell from the first.
TEST_F(DesignStyles, ASecondBookTemplateWithinTheDelayIsTheOneShown)
{
    auto* books = KXContentControllerRegistry::instance()->bookTemplatesSelectionController();
    QSignalSpy pages(books, &KXDesignStyleSelectionControllerAbstract::showBookTemplatePages);
    const KXDesignStyle wedding =
        KXDesignStyleRegistry::instance()->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("130101")));
    editor->showBookTemplatePages(wedding);
    editor->showBookTemplatePages(KXDesignStyle());
    QTest::qWait(400);
    ASSERT_EQ(pages.count(), 1);
    EXPECT_FALSE(pages.first().first().value<KXDesignStyle>().isValid()) << "the style stored last";
}
