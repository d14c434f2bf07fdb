/*
 * Checks the line at the bottom of the editor that shows the product, its current price and the
 * price list hint. The LeaveEditorWidget tests hand a book straight to the widget and read back
 * its label and the price lines in the log, while LeaveEditorPriceSteps has the program's factory
 * build the widget and changes the book through the editor's controllers. A new product gets its
 * label at once, but a later change shows only about a second after it is announced, so those
 * tests wait on the event loop. The logger, the appearance settings and the global status are
 * process-wide instances that the tests share.
 */
#include "KXAPMGlobalStatus.h"
#include "KXAppearanceConfig.h"
#include "KXCSSSkinManager.h"
#include "KXDialogBase.h"
#include "KXLeaveEditorWidget.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXModelPriceCalculator.h"
#include "KXOrderingDetails.h"
#include "KXAreaCreationController.h"
#include "KXModelFactory.h"
#include "KXPage.h"
#include "KXPageController.h"
#include "KXPageNavigationController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunFactory.h"
#include "KXScene.h"
#include "KXSpotColor.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Article id behind both the fixture's books and the catalogue lookups. The price steps below
// count on its base price of 2995 cents.
const int BOOK = 1001;

// Keeps the logged lines that report a price, in the order they came. The search text is the
// common part of "setpricelabel" and "updatepricelabel", so both kinds pass and the tests can
// count them without being disturbed by other log output.
QStringList priceLines(const QSignalSpy& logged)
{
    QStringList lines;
    for (const QList<QVariant>& line : logged) {
        const QString text = line.first().toString();
        if (text.contains(QLatin1String("pricelabel")))
            lines << text;
    }
    return lines;
}

// A photo book of the bundled catalogue with numbered pages beyond the 24
// its base price covers, and printed in gold.
std::unique_ptr<KXModel> bookWithExtraPagesAndGold(int innerDoublePages)
{
    // 14 inner double pages give 28 numbered pages, four beyond the base price. 12 give just the
    // 24, so such a book costs only the gold on top.
    std::unique_ptr<KXModel> book(createPhotoBook(BOOK, innerDoublePages));
    book->setSpotColorFeatureAvailable(true);
    book->setSpotColor(KXSpotColor(QStringLiteral("gold")));
    return book;
}
} // namespace

// Holds a widget that gets its product directly from the test, without the editor. The bottom line
// is laid out before each test body runs, so the hint text is there to be read.
class LeaveEditorWidget : public ::testing::Test
{
protected:
    void SetUp() override { widget.layoutBottomLine(); }

    QString expectedLabel(KXModel* model) const
    {
        // Works the price out afresh from the model on each call, so the result follows changes to
        // the book even while the widget still shows the older label.
        return QStringLiteral("<html>%1 %2*</html>")
            .arg(model->productDescription(), KXModelPriceCalculator(model).unitPrice().fullText(true, true, false));
    }

    KXLeaveEditorWidget widget;
};

TEST_F(LeaveEditorWidget, ShowsTheUnitPriceWithTheExtraPagesAndTheAddOnAtOnceAndLogsIt)
{
    // 28 numbered pages: two page packages of two pages; the gold colour on top.
    std::unique_ptr<KXModel> book = bookWithExtraPagesAndGold(14);
    const KXModelPriceCalculator calculator(book.get());
    // Secures the premise before the widget is tested: 28 - 24 = 4 extra pages make two packages,
    // so the price must be the base plus 2 * 150 plus 995 cents. If the catalogue data differ, the
    // test stops here and not at the label.
    ASSERT_EQ(calculator.boughtPagePackages().countItems(KXArticle::createFromArticleId(9801)), 2);
    ASSERT_EQ(calculator.unitPrice(), KXArticle::createFromArticleId(BOOK).price() + KXMoney(2 * 150) + KXMoney(995));
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    // The spy exists before this call because the label and its log line are produced during it;
    // there is no waiting before the checks.
    widget.setModel(book.get());

    EXPECT_EQ(widget.productInfo(), expectedLabel(book.get()));
    // Comparing whole lists also proves that exactly one price line was written.
    EXPECT_EQ(priceLines(logged), QStringList{QStringLiteral("TAV ACTION:setpricelabel TITLE:%1 PRICE:%2 ITEM:%3")
                                                  .arg(book->productDescription())
                                                  .arg(calculator.unitPrice().cents())
                                                  .arg(book->orderTxtName())});
}

TEST_F(LeaveEditorWidget, ABurstOfRequestsRebuildsOnceASecondAfterTheFirstAndLogsOnlyAChange)
{
    std::unique_ptr<KXModel> book = bookWithExtraPagesAndGold(12);
    widget.setModel(book.get());
    const QString before = widget.productInfo();
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    // An unchanged price: nothing to log.
    widget.updateModel();
    // Longer than the one-second delay, so the rebuild has had its turn before the log is checked.
    // A shorter wait would find no line even if an unchanged price were logged.
    QTest::qWait(1100);
    EXPECT_TRUE(priceLines(logged).isEmpty());

    // Two more double pages: one package more.
    book->addScene()->addPage(2);
    book->sceneAt(book->scenes().size() - 1)->addPage(4);
    QElapsedTimer clock;
    clock.start();
    // Three requests at about 0, 150 and 300 ms, with the check following at about 450 ms. That is
    // well inside the second, so the old label must still stand.
    for (int i = 0; i < 3; ++i) {
        widget.updateModel();
        QTest::qWait(150);
    }
    EXPECT_EQ(widget.productInfo(), before) << "not before the second is over";
    QTRY_VERIFY_WITH_TIMEOUT(widget.productInfo() != before, 3000);
    // The clock started just before the first request. The bound lies a little under 1000 ms to
    // allow for a timer that fires slightly early.
    EXPECT_GE(clock.elapsed(), 950);
    EXPECT_EQ(widget.productInfo(), expectedLabel(book.get()));
    const QStringList lines = priceLines(logged);
    // Three requests and one changed price make one line, not three.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("TAV ACTION:updatepricelabel TITLE:")));
}

TEST_F(LeaveEditorWidget, TheSameProductAgainDoesNothingANullProductKeepsTheLabel)
{
    std::unique_ptr<KXModel> book = bookWithExtraPagesAndGold(12);
    widget.setModel(book.get());
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    widget.setModel(book.get());
    // Taking the product away clears model() but leaves the label as it was, and neither this call
    // nor the repeated product may log a price.
    widget.setModel(nullptr);
    EXPECT_EQ(widget.model(), nullptr);
    EXPECT_EQ(widget.productInfo(), expectedLabel(book.get()));
    EXPECT_TRUE(priceLines(logged).isEmpty());
}

TEST_F(LeaveEditorWidget, AnotherOrderWayAsksForTheNewPrice)
{
    std::unique_ptr<KXModel> book = bookWithExtraPagesAndGold(12);
    widget.setModel(book.get());
    book->setSpotColor(KXSpotColor());
    // Read after the colour was replaced, so a later difference can only come from a rebuild of
    // the label and not from the change to the book itself.
    const QString before = widget.productInfo();
    KXAPMGlobalStatus* status = KXAPMGlobalStatus::instance();
    const KXOrderSource previous = status->orderSource();
    // The signal is sent with the order source that is already set. The widget is told to ask
    // again, while the shared status keeps its value and needs no restoring.
    emit status->orderSourceChanged(previous);
    QTRY_VERIFY_WITH_TIMEOUT(widget.productInfo() != before, 3000);
    EXPECT_EQ(widget.productInfo(), expectedLabel(book.get()));
}

TEST_F(LeaveEditorWidget, TheBottomLineIsThePriceListHintInTheSkinsLinkColour)
{
    // Builds the expected text from the colour in force at the time of the call. The same lambda
    // therefore serves before and after the entry is written.
    const auto hint = [] {
        const QString style = QStringLiteral("style=\"color: %1; text-decoration:none;\"")
                                  .arg(KXAppearanceConfig::instance()->color(0x8000000).name());
        return KXDialogBase::priceListHint(KXOrderingDetails::instance()->canPointOfSale(), style, QString());
    };
    EXPECT_EQ(widget.bottomLineText(), hint());
    KXAppearanceConfig::instance()->writeEntry(QStringLiteral("color_8000000"), QStringLiteral("#123456"));
    emit KXCSSSkinManager::instance()->skinChanged();
    EXPECT_EQ(widget.bottomLineText(), hint());
    // Comparing with hint() alone would also pass if the written colour were ignored on both
    // sides, so the colour itself is looked for too.
    EXPECT_TRUE(widget.bottomLineText().contains(QLatin1String("#123456")));
    // The settings are shared by the whole process, so the entry must go again. The checks above
    // are EXPECTs, which let the test reach this line even when one fails.
    KXAppearanceConfig::instance()->deleteEntry(QStringLiteral("color_8000000"));
}

TEST_F(LeaveEditorWidget, TheButtonsCarryTheirNamesAndTheChangeButtonAsksForTheProperties)
{
    auto* change = widget.findChild<QPushButton*>(QStringLiteral("BottomToolsChangeProductButton"));
    // Stops here if no button has this object name, because the lines below use the pointer.
    ASSERT_TRUE(change);
    EXPECT_EQ(change->text(), QStringLiteral("Produktdetails ändern"));
    EXPECT_EQ(change->property("iconId").toString(), QStringLiteral("ico_details_product"));
    EXPECT_EQ(change->property("widgetKind").toInt(), 19);
    QSignalSpy clicked(&widget, &KXLeaveEditorWidget::changeProductButtonClicked);
    change->click();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(widget.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(widget.findChild<QLabel*>(QStringLiteral("inclTaxMessage"))->wordWrap(), false);
}

namespace {
// A user's step in the editor, through the action's own slot.
enum class Step { Map, TwoPages, TwoPagesLess, Gold, Undo };

// Carries out one step on the editor's current model. There is no default branch, so a compiler
// that checks enum switches can point out a step added without a case.
void take(Step step, KXPhotoFunController* editor)
{
    switch (step) {
    case Step::Map:
        editor->areaCreationController()->newOsmArea();
        break;
    case Step::TwoPages:
        editor->pageController()->appendPageChunk();
        break;
    case Step::TwoPagesLess:
        editor->pageController()->removeLastPageChunk();
        break;
    case Step::Gold:
        editor->setSpotColor(KXSpotColor(QStringLiteral("gold")));
        break;
    case Step::Undo:
        editor->undo();
        break;
    }
}

struct PriceSteps
{
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // Each step and the cents the bottom line shows after it.
    QList<QPair<Step, qint64>> steps;
};
} // namespace

// The bottom line of the editor as the program wires it, over a new
// "Fotobuch A4 Hochformat" of 24 pages for 29,95 €: each map with content
// costs 3,00 €, two pages beyond the 24 cost 1,50 €, gold costs 9,95 €.
class LeaveEditorPriceSteps : public ::testing::TestWithParam<PriceSteps>
{
protected:
    void TearDown() override
    {
        // The editor controller outlives the test, so it has to let go of the book. Objects put up
        // for deleteLater are then destroyed by the next call, since no event loop may come round
        // to them before the following test. The order matters: the flush has to come after
        // whatever the first call queues.
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
};

TEST_P(LeaveEditorPriceSteps, TheLabelFollowsEachStepAndLogsTheNewPrice)
{
    QWidget parent;
    // Built before the editor gets its model. The test never passes the book to the widget itself,
    // so a correct label also shows that the factory's wiring works.
    KXLeaveEditorWidget* widget = KXPhotoFunFactory().createLeaveEditorWidget(&parent);
    KXModel* book = KXModelFactory::createFullModel(KXArticle::createFromArticleId(BOOK), false);
    editor->setModel(book);
    editor->setupEditor();
    // The first double page after the cover, as a click in the storyboard shows it.
    editor->pageNavigationController()->gotoScene(book->sceneAt(1));
    // The expected label for a fixed amount in cents, so the prices come from the table and not
    // from the calculator. The description goes through the same bracket rule that
    // NoLineBreakWithinParenthesis tests.
    const auto label = [book](qint64 cents) {
        return QStringLiteral("<html>%1 %2*</html>")
            .arg(KXLeaveEditorWidget::noLineBreakWithinParenthesis(book->productDescription()),
                 KXMoney(cents).fullText(true, true, false));
    };
    ASSERT_EQ(widget->productInfo(), label(2995));
    for (const QPair<Step, qint64>& step : GetParam().steps) {
        // A fresh spy for each step, so only the lines that this step causes are counted.
        QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
        take(step.first, editor);
        // The label is rebuilt a second after the request.
        (void)QTest::qWaitFor([&] { return widget->productInfo() == label(step.second); }, 5000);
        // The result of the wait is dropped because this comparison prints both labels when the
        // time runs out. It is an ASSERT since the next step builds on the price reached here.
        ASSERT_EQ(widget->productInfo(), label(step.second));
        const QStringList lines = priceLines(logged);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("TAV ACTION:updatepricelabel TITLE:")));
        // The spaces around the field make the whole number count: 3295 would not match within a
        // longer figure.
        EXPECT_TRUE(lines.first().contains(QStringLiteral(" PRICE:%1 ").arg(step.second))) << lines.first().toStdString();
    }
}

// The amounts are running totals. Maps: 2995 + 300 = 3295, + 300 = 3595, and the undo returns to
// 3295. Gold first: 2995 + 995 = 3990, then a map gives 4290 and two pages 4440. Each step has to
// change the price, because the test expects one logged line per step and an unchanged price logs
// none.
INSTANTIATE_TEST_SUITE_P(
    Steps, LeaveEditorPriceSteps,
    ::testing::Values(PriceSteps{"TwoMapsOneByOneAndTheSecondUndone",
                                 {{Step::Map, 3295}, {Step::Map, 3595}, {Step::Undo, 3295}}},
                      PriceSteps{"TwoPagesMoreAndLess", {{Step::TwoPages, 3145}, {Step::TwoPagesLess, 2995}}},
                      PriceSteps{"GoldThenAMapAndPages",
                                 {{Step::Gold, 3990}, {Step::Map, 4290}, {Step::TwoPages, 4440}}}),
    [](const ::testing::TestParamInfo<PriceSteps>& info) { return std::string(info.param.name); });

// One text, and the same text as the label should carry it. Both are UTF-8 and are decoded with
// fromUtf8, as some hold umlauts or "ß".
struct Bracketed
{
    const char* name;
    const char* text;
    const char* shown;
};

class NoLineBreakWithinParenthesis : public ::testing::TestWithParam<Bracketed>
{
};

TEST_P(NoLineBreakWithinParenthesis, KeepsTheLastBracketOnOneLine)
{
    EXPECT_EQ(KXLeaveEditorWidget::noLineBreakWithinParenthesis(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().shown));
}

// Only the last closed pair of brackets is wrapped: in "Buch (groß) mit Schuber (A4)" the first
// pair stays bare. Text after the bracket is kept outside the tag, and a text with no bracket or
// with one that is never closed comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, NoLineBreakWithinParenthesis,
    ::testing::Values(Bracketed{"EndsWithBracket", "Fotobuch A4 (24 Seiten)", "Fotobuch A4 <nobr>(24 Seiten)</nobr>"},
                      Bracketed{"LastOfTwo", "Buch (groß) mit Schuber (A4)", "Buch (groß) mit Schuber <nobr>(A4)</nobr>"},
                      Bracketed{"TextAfterIt", "Kalender (A3) quer", "Kalender <nobr>(A3)</nobr> quer"},
                      Bracketed{"NoBracket", "Grußkarte", "Grußkarte"},
                      Bracketed{"NeverClosed", "Poster (groß", "Poster (groß"}),
    [](const ::testing::TestParamInfo<Bracketed>& info) { return std::string(info.param.name); });
