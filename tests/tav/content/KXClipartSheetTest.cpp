/*
 * Checks how cliparts are laid out as a labelled sheet on a page, from the plain calculation up to
 * the menu actions that start it. The first tests hand KXAutoClipartDistributor a clipart list and
 * the first inner page of a book, then read back the grid, the area rectangles, the labels and the
 * undo steps. The later ones put a book into the shared editor, trigger the actions of a clipart
 * list in master mode and answer the id range dialog by script. Run option and editor model
 * outlive a test, so that fixture resets them afterwards.
 */
#include "KXAreaClipart.h"
#include "KXAreaText.h"
#include "KXAutoClipartDistributor.h"
#include "KXBasisSettings.h"
#include "KXClipartListView.h"
#include "KXDecorationRegistry.h"
#include "KXDecorationSelectionController.h"
#include "KXModel.h"
#include "KXPageNavigationController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QAction>
#include <QCoreApplication>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
const int PORTRAIT_BOOK = 1001;
const int LANDSCAPE_BOOK = 1002;
// An article that names no orientation.
const int CALENDAR = 2001;

// n cliparts of the proportions, named "clipart_<i>.svg".
class Cliparts
{
public:
    // Ids count up from 500 and file names from 0. A heightToWidth of 2.0 makes a picture twice as
    // high as it is wide.
    Cliparts(int n, qreal heightToWidth = 1.0)
    {
        for (int i = 0; i < n; ++i) {
            myOwned.push_back(std::make_unique<KXDecorationClipart>(KXDesignElementID(QString::number(500 + i)), heightToWidth));
            myOwned.back()->setFilePath(QStringLiteral("/bilder/clipart_%1.svg").arg(i));
            myList << myOwned.back().get();
        }
    }
    KXAbstractDecorationList list() const { return myList; }

private:
    // The list holds bare pointers to these, so a Cliparts object must outlive the distributor
    // that reads its list, as the named locals in the tests do.
    std::vector<std::unique_ptr<KXDecorationClipart>> myOwned;
    KXAbstractDecorationList myList;
};

// Takes the second scene, so the book must have at least two scenes and a page in the second.
KXPage* firstInnerPage(KXModel* model)
{
    return model->scenes().at(1)->pages().first();
}
} // namespace

// ---------------------------------------------------------------- grid

namespace {
struct GridCase
{
    const char* name;
    int article;
    int cliparts;
    int columns;
    int rows;
};

class ClipartGrid : public ::testing::TestWithParam<GridCase>
{
};
} // namespace

TEST_P(ClipartGrid, FollowsThePagesOrientationAndDropsSpareColumnsThenRows)
{
    std::unique_ptr<KXModel> model(createPhotoBook(GetParam().article, 1));
    const Cliparts cliparts(GetParam().cliparts);
    const QPoint grid = KXAutoClipartDistributor(cliparts.list(), firstInnerPage(model.get())).calcRowsAndCols();
    // The point's x is the columns and y the rows, the reverse of the order in the method's name.
    EXPECT_EQ(grid.x(), GetParam().columns);
    EXPECT_EQ(grid.y(), GetParam().rows);
}

// Five cliparts get 2 by 3, six cells, as 1 by 3 or 2 by 2 would be too few. Ten get 12 cells, set
// as 3 by 4 on a portrait page and 4 by 3 on a landscape one; a page of neither kind comes out
// like the portrait one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipartGrid,
    ::testing::Values(GridCase{"OneOnAnyOtherOrientation", CALENDAR, 1, 1, 1},
                      GridCase{"FiveOnAnyOtherOrientation", CALENDAR, 5, 2, 3},
                      GridCase{"TenOnAnyOtherOrientation", CALENDAR, 10, 3, 4},
                      GridCase{"TenOnPortrait", PORTRAIT_BOOK, 10, 3, 4},
                      GridCase{"TenOnLandscape", LANDSCAPE_BOOK, 10, 4, 3},
                      GridCase{"TwoOnPortrait", PORTRAIT_BOOK, 2, 1, 2}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- placing

class ClipartSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.reset(createPhotoBook(CALENDAR, 1));
        // The size gives round cells: one clipart has 2000 by 3000, and five in a 2 by 3 grid have
        // 1000 by 1000 each.
        page()->setSize(QSizeF(2000, 3000));
        // The tests compare steps() with exact numbers, so whatever building and resizing the book
        // has recorded must go first.
        model->undoController()->clearUndoStack();
    }
    KXPage* page() const { return firstInnerPage(model.get()); }
    KXAreaAbstractList areas(int type) const { return page()->areas().filter(type); }

    std::unique_ptr<KXModel> model;
};

TEST_F(ClipartSheet, OneClipartFillsTheUsableSizeWithItsLabelBelow)
{
    // With a ratio of 2 the height decides: the box is 1600 by 2400, and 2400 / 2 gives a width of
    // 1200. The clipart stays at the left edge of the box and is not centred.
    const Cliparts one(1, 2.0);
    KXAutoClipartDistributor(one.list(), page()).run();

    ASSERT_EQ(areas(KXAreaTypeClipart).size(), 1);
    ASSERT_EQ(areas(KXAreaTypeText).size(), 1);
    // A box of four fifths of the cell, from a tenth of it; proportions kept.
    EXPECT_EQ(areas(KXAreaTypeClipart).first()->rect(), QRectF(200, 300, 1200, 2400));
    auto* label = qobject_cast<KXAreaText*>(areas(KXAreaTypeText).first());
    // The label starts where the box ends, 300 + 2400 = 2700, and takes the last tenth of the
    // cell's height. Its width is that of the whole cell although it begins at x 200.
    EXPECT_EQ(label->rect(), QRectF(200, 2700, 2000, 300));
    // The id, a space and the shortened file name: "clipart_0.svg" becomes "0".
    EXPECT_EQ(label->text(), QStringLiteral("500 0"));
    // 300 x 0.125 is 37.5, which int() cuts to 37.
    EXPECT_EQ(label->textFormat().font().pointSize(), int(300 * 0.125));
    EXPECT_EQ(label->textFormat().foreground(), QColor(Qt::black));
}

// The box is four fifths of the cell taken in whole units: 4 x 1002 / 5
// gives 801, not the 802 that rounding 801.6 would.
TEST_F(ClipartSheet, TheClipartsBoxIsFourFifthsOfTheCellInWholeUnits)
{
    // The corner is in whole units too: 1002 / 10 gives 100, not 100.2.
    page()->setSize(QSizeF(1002, 1002));
    const Cliparts one(1);
    KXAutoClipartDistributor(one.list(), page()).run();

    ASSERT_EQ(areas(KXAreaTypeClipart).size(), 1);
    EXPECT_EQ(areas(KXAreaTypeClipart).first()->rect(), QRectF(100, 100, 801, 801));
}

TEST_F(ClipartSheet, FillsRowByRowFromTheTopLeftAndEachClipartAndLabelIsItsOwnUndoStep)
{
    const Cliparts five(5);
    KXAutoClipartDistributor(five.list(), page()).run();

    const KXAreaAbstractList placed = areas(KXAreaTypeClipart);
    ASSERT_EQ(placed.size(), 5);
    // Two columns of 1000 by three rows of 1000.
    EXPECT_EQ(placed.at(1)->rect().topLeft(), QPointF(1100, 100));
    EXPECT_EQ(placed.at(2)->rect().topLeft(), QPointF(100, 1100));
    // Clipart i goes to column i % 2 and row i / 2, so index 4 lands in column 0, row 2. The tenth
    // of a cell is added to that: x 0 + 100, y 2000 + 100.
    EXPECT_EQ(placed.at(4)->rect().topLeft(), QPointF(100, 2100));
    EXPECT_EQ(model->undoController()->steps(), 10);
    // The last step is the fifth label, as a label follows its clipart; undoing it leaves the
    // clipart in place.
    model->undoController()->undo();
    EXPECT_EQ(areas(KXAreaTypeText).size(), 4);
    EXPECT_EQ(areas(KXAreaTypeClipart).size(), 5);
}

TEST_F(ClipartSheet, NoClipartsPlaceNothing)
{
    KXAutoClipartDistributor(KXAbstractDecorationList(), page()).run();
    EXPECT_TRUE(page()->areas().isEmpty());
    EXPECT_EQ(model->undoController()->steps(), 0);
}

namespace {
struct NameCase
{
    const char* name;
    QString file;
    QString shown;
};

class ClipartName : public ::testing::TestWithParam<NameCase>
{
};
} // namespace

TEST_P(ClipartName, LosesEveryClipartPrefixAndSvgEndingCaseSensitively)
{
    // The name is worked out from the string alone, so an empty list and no page are enough here.
    EXPECT_EQ(KXAutoClipartDistributor(KXAbstractDecorationList(), nullptr).fixName(GetParam().file), GetParam().shown);
}

// In "Repeated" both occurrences of the prefix go along with the ending, which leaves "a_b".
INSTANTIATE_TEST_SUITE_P(Names, ClipartName,
                         ::testing::Values(NameCase{"Both", "clipart_ballon.svg", "ballon"},
                                           NameCase{"Neither", "stern.png", "stern.png"},
                                           NameCase{"Repeated", "clipart_a_clipart_b.svg", "a_b"},
                                           NameCase{"OtherCase", "Clipart_Anker.SVG", "Clipart_Anker.SVG"}),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- test sheets of the clipart list

class ClipartTestSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXPromptScript::reset();
        KXDecorationRegistry::instance()->init();
        product = createPhotoBook(PORTRAIT_BOOK, 2);
        editor->setModel(product);
        // The test sheets go to the visible pages, so the editor has to stand on this scene before
        // an action is triggered.
        editor->pageNavigationController()->gotoScene(product->scenes().at(1));
        product->undoController()->clearUndoStack();
    }

    void TearDown() override
    {
        KXBasisSettings::instance()->setRunOption(0);
        KXPromptScript::reset();
        editor->setModel(nullptr);
        // Objects given to deleteLater() would otherwise linger until an event loop runs; sending
        // their DeferredDelete events removes them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QStringList actionTexts(const QWidget& view)
    {
        QStringList texts;
        for (const QAction* action : view.actions())
            texts << action->text();
        return texts;
    }

    // The list of the cliparts pane in master mode; the id range question
    // is answered with the range, or cancelled without one.
    std::unique_ptr<KXClipartListView> masterList()
    {
        // Master mode is switched on before the list is created, and the pane is connected before
        // it is returned, so callers find the test actions and the entries in place.
        KXBasisSettings::instance()->setRunOption(int(KXProgramOption::MasterMode));
        auto view = std::make_unique<KXClipartListView>(nullptr);
        pane.connectView(view.get());
        return view;
    }
    void answerRange(int from, int to)
    {
        // The answerer keeps a pointer to this fixture, so it must not be called once the test is
        // over.
        KXRequest::setAnswerer([this, from, to](const KXPrompt& prompt) {
            auto* fromBox = prompt.dialog->findChild<QSpinBox*>(QStringLiteral("fromSpinBox"));
            auto* toBox = prompt.dialog->findChild<QSpinBox*>(QStringLiteral("toSpinBox"));
            // Read before the answer overwrites the values, so a test can see which range the
            // dialog came up with.
            offered = {fromBox->value(), toBox->value()};
            fromBox->setValue(from);
            toBox->setValue(to);
            return KXPromptAnswer::acceptedDialog();
        });
    }
    static QAction* actionNamed(const QWidget& view, const QString& text)
    {
        for (QAction* action : view.actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = nullptr;
    KXDecorationSelectionController pane{2};
    QPair<int, int> offered{-1, -1};
};

TEST_F(ClipartTestSheet, OutsideMasterModeTheListHasNoTestActions)
{
    KXBasisSettings::instance()->setRunOption(0);
    KXClipartListView view(nullptr);
    EXPECT_EQ(view.objectName(), QStringLiteral("clipartListView"));
    EXPECT_TRUE(view.actions().isEmpty());
}

TEST_F(ClipartTestSheet, InMasterModeTheListOffersBothTestSheetsAndASeparator)
{
    const auto view = masterList();
    const QList<QAction*> actions = view->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions.at(0)->text(), QStringLiteral("Clipart Test links bzw. oben"));
    EXPECT_EQ(actions.at(1)->text(), QStringLiteral("Clipart Test rechts bzw. unten"));
    EXPECT_TRUE(actions.at(2)->isSeparator());
}

TEST_F(ClipartTestSheet, TheRightSheetPutsTheListedClipartsOfTheChosenIdsOnTheLastVisiblePage)
{
    const auto view = masterList();
    // Both ends count: 127515 to 127517 are three ids, hence three cliparts, three labels and six
    // undo steps.
    answerRange(127515, 127517);

    actionNamed(*view, QStringLiteral("Clipart Test rechts bzw. unten"))->trigger();

    // The question offered the ids the list shows.
    EXPECT_EQ(offered, qMakePair(127515, 127521));
    KXPage* last = editor->visiblePages().last();
    EXPECT_EQ(last->areas().filter(KXAreaTypeClipart).size(), 3);
    EXPECT_EQ(last->areas().filter(KXAreaTypeText).size(), 3);
    EXPECT_TRUE(editor->visiblePages().first()->areas().isEmpty());
    EXPECT_EQ(product->undoController()->steps(), 6);
}

TEST_F(ClipartTestSheet, TheLeftSheetTakesTheMarkedClipartsOnTheFirstVisiblePage)
{
    const auto view = masterList();
    view->selectDecoration(KXDesignElementID(QStringLiteral("127519")), KXClipartConfiguration());
    // The range is far wider than the listed ids, so it is the marking that brings the result down
    // to one clipart.
    answerRange(0, 200000);

    actionNamed(*view, QStringLiteral("Clipart Test links bzw. oben"))->trigger();

    const KXAreaAbstractList placed = editor->visiblePages().first()->areas().filter(KXAreaTypeClipart);
    ASSERT_EQ(placed.size(), 1);
    EXPECT_EQ(qobject_cast<KXAreaClipart*>(placed.first())->configuredClipart().designElementID().toString(),
              QStringLiteral("127519"));
}

TEST_F(ClipartTestSheet, ACancelledIdQuestionPlacesNothing)
{
    const auto view = masterList();
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });

    actionNamed(*view, QStringLiteral("Clipart Test links bzw. oben"))->trigger();

    // One prompt proves that the action did ask, so the empty pages come from the cancelling and
    // not from an action that did nothing.
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("clipartTestIdRangeDialog")).size(), 1);
    for (KXPage* page : editor->visiblePages())
        EXPECT_TRUE(page->areas().isEmpty());
    EXPECT_EQ(product->undoController()->steps(), 0);
}
