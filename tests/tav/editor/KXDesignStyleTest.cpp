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

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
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
        KXArticleCatalogue::instance()->add(KXArticle(ARTICLE, QStringLiteral("Fotobuch"), KXArticleClass(1), 1));
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        product = createPhotoBook(ARTICLE, 4, {COVER_PAGE, COVER_PAGE});
        editor->setModel(product);
        KXEditorSettings::instance()->setShowMVDDesignChooserDialog(true);
        QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, &lineCatcher, [this](const QString& line) {
            if (line.contains(QLatin1String("appyStyle")) || line.startsWith(QLatin1String("DESIGNSTYLEPREVIEW")))
                lines << line;
        });
    }

    void TearDown() override
    {
        editor->autoBookController()->setRunning(false);
        KXEditorSettings::instance()->setShowMVDDesignChooserDialog(false);
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // The numbered pages that carry the style, and whether the cover does.
    QList<int> styledPages(const KXDesignElementID& style = CLASSIC.designElementID()) const
    {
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
    QObject lineCatcher;
    QStringList lines;
};

struct RangeCase
{
    const char* name;
    QList<KXIntRange> ranges;
    QString logged;
    QList<int> styled;
};

class StyleRanges : public DesignStyles, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(StyleRanges, AreStyledInOneStepAndLoggedWithTheCoverApart)
{
    const RangeCase& c = GetParam();
    editor->applyStyleToPageRanges(c.ranges, CLASSIC, KXSpotColor());

    EXPECT_EQ(styledPages(), c.styled);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first(), QStringLiteral("ACTION:appyStyle METHOD:menudialog TYPE:style ") + c.logged
                                 + QStringLiteral(" MAXPAGES:10 DESIGNELEMENTID:125115 NAME:Klassisch"));
    if (c.styled.isEmpty())
        return;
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

TEST_F(DesignStyles, ABookTemplateIsLoggedAsBook)
{
    const KXDesignStyle book(KXDesignElementID(QStringLiteral("777")), QStringLiteral("Hochzeit"), true);
    editor->applyStyleToPageRanges({KXIntRange(3, 4)}, book, KXSpotColor());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first(),
              QStringLiteral("ACTION:appyStyle METHOD:menudialog TYPE:book COVER:0 [3, 4] MAXPAGES:10 "
                             "DESIGNELEMENTID:777 NAME:Hochzeit"));
}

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

TEST_F(DesignStyles, ANullStyleAsksForNoPages)
{
    editor->applyStylePartially(KXDesignStyle(), KXSpotColor());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(DesignStyles, RemovingTakesTheStyleOffTheChosenPagesInOneStepWithoutALogLine)
{
    editor->applyStyleToPageRanges({KXIntRange(1, 8)}, CLASSIC, KXSpotColor());
    lines.clear();
    answerRange(true, 3, 6);
    editor->removeStyle();
    EXPECT_EQ(styledPages(), (QList<int>{1, 2, 7, 8}));
    EXPECT_EQ(steps(), 2);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(DesignStyles, ACancelledDesignChooserIsLogged)
{
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    editor->startFotoBookTemplateSelectionDialog(KXSpotColor());
    EXPECT_EQ(lines, QStringList{QStringLiteral("DESIGNSTYLEPREVIEW ACTION:cancel")});
    EXPECT_EQ(steps(), 0);
}

TEST_F(DesignStyles, TheChosenDesignGoesOnTheCoverAndAllPages)
{
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXTargetDesignStyleDialog*>(prompt.dialog);
        return dialog && dialog->setDesignStyle(MODERN) ? KXPromptAnswer::acceptedDialog()
                                                        : KXPromptAnswer::cancelled();
    });
    editor->startFotoBookTemplateSelectionDialog(KXSpotColor());
    EXPECT_EQ(styledPages(MODERN), (QList<int>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QLatin1String("COVER:1 [1, 8] MAXPAGES:10 DESIGNELEMENTID:125116")));
    EXPECT_EQ(steps(), 1);
}

TEST_F(DesignStyles, TheChooserSwitchedOffInTheSettingsAsksNothing)
{
    KXEditorSettings::instance()->setShowMVDDesignChooserDialog(false);
    editor->startFotoBookTemplateSelectionDialog(KXSpotColor());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_TRUE(lines.isEmpty());
}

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
    EXPECT_FALSE(editor->pageStyleHasAreaDeco({}));
    // The first page's style, which defines no decoration, comes first.
    editor->currentScene()->pages().at(0)->setDesignStyleID(CLASSIC.designElementID());
    EXPECT_FALSE(editor->pageStyleHasAreaDeco(border));
}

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

TEST_P(RaisedTabs, TellWhetherTheBookTemplatesOrTheStylesAreShownOutsideTheAssistant)
{
    const TabCase& c = GetParam();
    editor->autoBookController()->setRunning(c.assistant);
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

TEST_P(StartMonths, KeepTheDayWhereTheMonthHasItAndAreOneStep)
{
    const MonthCase& c = GetParam();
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
