/*
 * Checks page numbering from the settings panel to the drawn page. The first tests use the panel
 * alone and watch what it reports; the PageNumbering fixture then wires it to the controller of a
 * photo book opened in the editor. A user's change travels from configChanged through
 * changePageNumbering into the product's configuration, and the product's state comes back through
 * pageNumberingConfigChanged into setConfig. Drawn numbers are found by colour: the text is made
 * red and the rendered page is searched for red pixels.
 */
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXColorSelectionButton.h"
#include "KXController.h"
#include "KXFontTester.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPageNumberingController.h"
#include "KXPageNumberingWidget.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPlainModeFactory.h"
#include "KXSceneRenderer.h"
#include "KXUndoController.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The article number links the catalogue entry made in SetUpTestSuite to the books made by
// createPhotoBook, so both must use the same value.
const int BOOK = 9501;

// Buttons are found by their visible caption, so the texts in the tests must match the panel's
// wording exactly. Without a match the result is null.
QRadioButton* radio(QWidget* panel, const QString& text)
{
    for (QRadioButton* button : panel->findChildren<QRadioButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QLineEdit* templateField(QWidget* panel)
{
    // findChild looks through the whole tree of children by object name, so the field is found
    // wherever the layout places it.
    return panel->findChild<QLineEdit*>(QStringLiteral("pageNumberTemplate"));
}

QCheckBox* onOff(QWidget* panel)
{
    return panel->findChild<QCheckBox*>(QStringLiteral("disclosureGroupCheck"));
}

KXPageNumberConfig numbersAt(int position, const QString& pageTemplate = QStringLiteral("%"))
{
    // Everything but position and template keeps the configuration's defaults, so a test sets only
    // the values it is about.
    KXPageNumberConfig config;
    config.position = position;
    config.pageTemplate = pageTemplate;
    return config;
}
} // namespace

// The panel alone, as the user and the controller see it.
class PageNumberingPanel : public ::testing::Test
{
protected:
    // Members are constructed before SetUp runs, so the panel already exists when the fonts are
    // updated.
    void SetUp() override { KXFontTester::instance()->updateFonts(); }
    KXPageNumberingWidget panel{nullptr};
    // Must stay below the panel, since members are initialised in the order of their declaration
    // and the spy connects to the panel at once.
    QSignalSpy emitted{&panel, &KXPageNumberingWidget::configChanged};

    // last() needs at least one recorded report, so call this only where one is certain to have
    // come.
    KXPageNumberConfig lastEmitted() const { return emitted.last().at(0).value<KXPageNumberConfig>(); }
};

TEST_F(PageNumberingPanel, AnEmptyTemplateShowsThePercentSignButIsReportedAsTyped)
{
    panel.setConfig(numbersAt(KXPageNumberOuterBottom, QString()));
    EXPECT_EQ(templateField(&panel)->text(), QStringLiteral("%"));
    // The field holds "%" at this point, so clearing it is a real change of text. The single
    // report shows that setConfig before it sent none and that the empty text was not replaced by
    // "%".
    templateField(&panel)->clear();
    ASSERT_EQ(emitted.count(), 1);
    EXPECT_EQ(lastEmitted().pageTemplate, QString());
}

// The general group: "Format" and "Text" each label the control beside
// them, and the hint stands below over both columns, aligned left.
TEST_F(PageNumberingPanel, FormatAndTextAreLabelledRowsAboveTheHint)
{
    auto* format = panel.findChild<QComboBox*>(QStringLiteral("pageNumberFormat"));
    // The grid is reached through the parent of the format box, so the test does not depend on
    // where the panel puts the group.
    auto* grid = qobject_cast<QGridLayout*>(format->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    const auto textAt = [grid](int row, int column) {
        // An empty cell and a cell without a label both give an empty string, so a missing label
        // shows up as a text that differs instead of a null access.
        QLayoutItem* item = grid->itemAtPosition(row, column);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // The row of "Format" is read from the layout; "Text" is then expected exactly one row below
    // it, while the hint is looked up in the fixed row 3.
    grid->getItemPosition(grid->indexOf(format), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(textAt(row, 0), QStringLiteral("Format"));
    EXPECT_EQ(textAt(row + 1, 0), QStringLiteral("Text"));
    EXPECT_EQ(grid->itemAtPosition(row + 1, 1)->widget(), templateField(&panel));
    EXPECT_EQ(textAt(3, 0), QStringLiteral("(% bezeichnet die aktuelle Seitenzahl)"));
    QLayoutItem* hint = grid->itemAtPosition(3, 0);
    // Reuses the four variables for the hint; from here on they no longer describe the format box.
    grid->getItemPosition(grid->indexOf(hint->widget()), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(columnSpan, 2);
    EXPECT_EQ(hint->alignment(), Qt::AlignLeft);
}

TEST_F(PageNumberingPanel, ShowingAConfigurationNeverReportsIt)
{
    KXPageNumberConfig config = numbersAt(KXPageNumberTopCentre, QStringLiteral("S. %"));
    config.format = 3;
    QFont font = config.textFormat.font();
    font.setPointSize(14);
    config.textFormat.setFont(font);
    config.textFormat.setForeground(Qt::red);
    config.textFormat.setIndentMargin(KXDistance(150));
    // Several values differ from the defaults, so several controls change while the configuration
    // is shown. None of that may be reported: wired to the controller, a report would come back as
    // if the user had edited the product.
    panel.setConfig(config);
    EXPECT_EQ(emitted.count(), 0);
    EXPECT_TRUE(panel.isChecked());
    EXPECT_EQ(panel.config().format, 3);
    EXPECT_EQ(panel.config().textFormat.indentMargin(), KXDistance(150));
}

TEST_F(PageNumberingPanel, UncheckingReportsPositionZeroCheckingFillsAnEmptyTemplate)
{
    panel.setConfig(numbersAt(KXPageNumberOuterTop, QStringLiteral("x")));
    onOff(&panel)->setChecked(false);
    ASSERT_EQ(emitted.count(), 1);
    EXPECT_EQ(lastEmitted().position, KXPageNumberNone);

    // With its signals blocked the field is emptied unnoticed, so the next report can only come
    // from the check box.
    templateField(&panel)->blockSignals(true);
    templateField(&panel)->clear();
    templateField(&panel)->blockSignals(false);
    onOff(&panel)->setChecked(true);
    EXPECT_EQ(templateField(&panel)->text(), QStringLiteral("%"));
    // The position chosen before unchecking is still there: the radio button keeps the choice
    // while the numbering is off and only the report says none.
    EXPECT_EQ(lastEmitted().position, KXPageNumberOuterTop);
    EXPECT_EQ(lastEmitted().pageTemplate, QStringLiteral("%"));
}

TEST_F(PageNumberingPanel, OneColourPickIsOneReportARadioSwitchIsTwo)
{
    panel.setConfig(numbersAt(KXPageNumberOuterBottom));
    panel.findChild<KXColorSelectionButton*>(QStringLiteral("pageNumberFontColor"))->chooseColor(Qt::blue);
    ASSERT_EQ(emitted.count(), 1);
    EXPECT_EQ(lastEmitted().textFormat.foreground(), QColor(Qt::blue));
    // Switching toggles two buttons, the old one off and the new one on, and each toggle is
    // reported: 1 + 2 = 3. The last report carries the new position.
    radio(&panel, QStringLiteral("Oben zentriert"))->setChecked(true);
    EXPECT_EQ(emitted.count(), 3);
    EXPECT_EQ(lastEmitted().position, KXPageNumberTopCentre);
}

struct PositionCase
{
    int position;
    QString checked;
    bool marginEnabled;
};

// GoogleTest finds this function through the namespace of its argument and uses it to name the
// case in its output instead of dumping the bytes.
void PrintTo(const PositionCase& value, std::ostream* os)
{
    *os << "position " << value.position;
}

class PageNumberingPanelPosition : public PageNumberingPanel, public ::testing::WithParamInterface<PositionCase>
{
};

// Starting from "Oben zentriert" (margin box off), positions without a
// radio button leave both as they were.
TEST_P(PageNumberingPanelPosition, ShowsTheRadioButtonAndTheMarginBoxState)
{
    // A known start is needed for the positions 3 and 6, which have no radio button: what they
    // leave untouched must be recognisable, here "Oben zentriert" with the margin box off.
    panel.setConfig(numbersAt(KXPageNumberTopCentre));
    panel.setConfig(numbersAt(GetParam().position));
    EXPECT_TRUE(radio(&panel, GetParam().checked)->isChecked());
    EXPECT_EQ(panel.findChild<QWidget*>(QStringLiteral("pageNumberHorizontalMargin"))->isEnabled(),
              GetParam().marginEnabled);
}

// The horizontal margin has a meaning only at the outer positions 1 and 4; the centred ones, 2 and
// 5, switch its box off.
INSTANTIATE_TEST_SUITE_P(
    Positions, PageNumberingPanelPosition,
    ::testing::Values(PositionCase{1, QStringLiteral("Außen oben"), true},
                      PositionCase{2, QStringLiteral("Oben zentriert"), false},
                      PositionCase{4, QStringLiteral("Außen unten"), true},
                      PositionCase{5, QStringLiteral("Unten zentriert"), false},
                      PositionCase{3, QStringLiteral("Oben zentriert"), false},
                      PositionCase{6, QStringLiteral("Oben zentriert"), false}));

struct WeightCase
{
    int weight;
    bool bold;
};

void PrintTo(const WeightCase& value, std::ostream* os)
{
    *os << "weight " << value.weight;
}

class PageNumberingPanelWeight : public PageNumberingPanel, public ::testing::WithParamInterface<WeightCase>
{
};

TEST_P(PageNumberingPanelWeight, ShowsBoldAboveWeight57)
{
    KXPageNumberConfig config = numbersAt(KXPageNumberOuterBottom);
    QFont font = config.textFormat.font();
    // The weight goes into the panel as a number and is read back as bold or not. The border lies
    // directly above 57: 57 itself is still not bold, 63 is.
    font.setWeight(GetParam().weight);
    config.textFormat.setFont(font);
    panel.setConfig(config);
    EXPECT_EQ(panel.config().textFormat.font().bold(), GetParam().bold);
}

INSTANTIATE_TEST_SUITE_P(Weights, PageNumberingPanelWeight,
                         ::testing::Values(WeightCase{50, false}, WeightCase{57, false}, WeightCase{63, true},
                                           WeightCase{75, true}));

// The controller on a photo book in the editor, wired to a panel as the
// details page wires them.
class PageNumbering : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Runs once before the first test of a suite, so the article is known before a fixture
        // object creates its book. The derived PageNumberPlace is a suite of its own and runs it
        // again.
        KXArticleCatalogue::instance()->add(KXArticle(BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1));
    }
    // As the editor opens a product: it announces it to its sub-controllers.
    static void open(KXModel* model)
    {
        // The model is set first, so that setupEditor already works on the new product.
        editor()->setModel(model);
        editor()->setupEditor();
    }
    void SetUp() override
    {
        KXFontTester::instance()->updateFonts();
        application->setMainWidgets(nullptr, &stack);
        // Both modes must exist before changeTo can enter one of them.
        KXPlainModeFactory(&start, KXProgramModeStartPage).createMode();
        KXPlainModeFactory(&editorMode, KXProgramModeEditor).createMode();
        // The controller writes nothing outside the editor mode, so the tests depend on this
        // change. If it fails, GoogleTest skips the test body but still runs TearDown.
        ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
        // Both directions are connected before the product is opened, so whatever the controller
        // announces on opening already reaches the panel.
        connect(controller(), &KXPageNumberingController::pageNumberingConfigChanged, &panel,
                &KXPageNumberingWidget::setConfig);
        QObject::connect(&panel, &KXPageNumberingWidget::configChanged, controller(),
                         &KXPageNumberingController::changePageNumbering);
        open(product);
    }
    void TearDown() override
    {
        // The editor controller is a singleton and outlasts the fixture, so it is detached from
        // the product before the application instance goes. The next fixture asks for the instance
        // anew in its member initialiser.
        editor()->setModel(nullptr);
        KXApplicationController::deleteInstance();
    }
    static void connect(KXPageNumberingController* sender,
                        void (KXPageNumberingController::*signal)(const KXPageNumberConfig&),
                        KXPageNumberingWidget* receiver, void (KXPageNumberingWidget::*slot)(const KXPageNumberConfig&))
    {
        QObject::connect(sender, signal, receiver, slot);
    }
    static KXPhotoFunController* editor() { return KXPhotoFunController::instance(); }
    static KXPageNumberingController* controller() { return editor()->pageNumberingController(); }
    // Tests compare this with an earlier reading, so steps that were already in the history do not
    // matter.
    int undoSteps() { return product->undoController()->steps(); }
    static const int IMAGE_SIZE = 300;
    // Where the page shows red, in a square picture of the page (an empty rectangle: nowhere).
    static QRect redArea(const KXPage* page)
    {
        // The picture is square whatever the page's proportions, so places on it can be judged by
        // equal thirds in both directions.
        const QImage image = KXSceneRenderer::renderPageIntoImage(page, QSize(IMAGE_SIZE, IMAGE_SIZE));
        QRect area;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor color(image.pixel(x, y));
                // Pure red passes, while pixels blended half with white at the edge of a glyph,
                // about (255, 128, 128), do not. The rectangle starts empty and grows around each
                // hit: hits at (10, 20) and (14, 25) give one of 5 by 6 pixels at (10, 20).
                if (color.red() > 200 && color.green() < 80 && color.blue() < 80)
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }

    QStackedWidget stack;
    KXController start{nullptr, "start"};
    KXController editorMode{nullptr, "editorMode"};
    KXApplicationController* application = KXApplicationController::instance();
    // Created while the fixture object is constructed, that is after SetUpTestSuite but before
    // SetUp, so the editor does not hold it until open() is called.
    KXModel* product = createPhotoBook(BOOK, 2);
    KXPageNumberingWidget panel{nullptr};
};

TEST_F(PageNumbering, CheckingWithAnEmptyTextIsOneUndoStepThatUndoes)
{
    panel.setConfig(numbersAt(KXPageNumberNone, QString()));
    // Showing an empty template puts "%" into the field, so it is emptied here behind the panel's
    // back to reach the state under test.
    templateField(&panel)->blockSignals(true);
    templateField(&panel)->clear();
    templateField(&panel)->blockSignals(false);
    const int steps = undoSteps();
    // One click both switches the numbers on and fills in the "%", yet it must be a single step in
    // the history.
    onOff(&panel)->setChecked(true);
    EXPECT_EQ(undoSteps() - steps, 1);
    EXPECT_TRUE(product->pageNumberConfig().isVisible());
    EXPECT_EQ(product->pageNumberConfig().pageTemplate, QStringLiteral("%"));
    product->undoController()->undo();
    EXPECT_FALSE(product->pageNumberConfig().isVisible());
    // Undo changes only the product; the panel follows because the controller announces the
    // restored configuration.
    EXPECT_FALSE(panel.isChecked());
}

TEST_F(PageNumbering, SwitchingARadioButtonIsOneUndoStep)
{
    onOff(&panel)->setChecked(true);
    // Read after the numbering was switched on, so that step is not counted. The panel reports a
    // radio switch twice, but only one step may come of it.
    const int steps = undoSteps();
    radio(&panel, QStringLiteral("Unten zentriert"))->setChecked(true);
    EXPECT_EQ(undoSteps() - steps, 1);
    EXPECT_EQ(product->pageNumberConfig().position, KXPageNumberBottomCentre);
}

TEST_F(PageNumbering, OutsideTheEditorNothingIsWritten)
{
    // The panel stays wired and still reports the click; it is the controller that drops the
    // change while another mode is active.
    ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
    const int steps = undoSteps();
    onOff(&panel)->setChecked(true);
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_FALSE(product->pageNumberConfig().isVisible());
}

TEST_F(PageNumbering, TheSameProductIsNotReReadAResetIs)
{
    QSignalSpy read(controller(), &KXPageNumberingController::pageNumberingConfigChanged);
    // The product is already the current one, so setting it again must not announce its
    // configuration. Only modelReset, sent by hand below, forces a new reading.
    controller()->setModel(product);
    EXPECT_EQ(read.count(), 0);
    emit product->modelReset();
    EXPECT_EQ(read.count(), 1);
}

TEST_F(PageNumbering, AProductWithoutPageNumbersOnlySaysSo)
{
    KXModel* forbidding = createPhotoBook(BOOK, 1);
    // Set before the book is opened, because the controller decides on opening what it announces.
    // The spies are created after SetUp, so the signals of the first book are not in them.
    forbidding->setPageNumbersForbidden(true);
    QSignalSpy allowed(controller(), &KXPageNumberingController::pageNumberingAllowed);
    QSignalSpy bounds(controller(), &KXPageNumberingController::pageNumberingBoundsChanged);
    QSignalSpy read(controller(), &KXPageNumberingController::pageNumberingConfigChanged);
    open(forbidding);
    ASSERT_EQ(allowed.count(), 1);
    EXPECT_FALSE(allowed.at(0).at(0).toBool());
    EXPECT_EQ(bounds.count(), 0);
    EXPECT_EQ(read.count(), 0);
}

TEST_F(PageNumbering, NumbersSurviveSavingAndReloadingAndShowOnTheNormalPages)
{
    KXPageNumberConfig config = numbersAt(KXPageNumberOuterBottom, QStringLiteral("- % -"));
    // Format 3 writes Roman numerals: page 4 with the template "- % -" becomes "- IV -".
    config.format = 3;
    QFont font = config.textFormat.font();
    font.setPointSize(40);
    config.textFormat.setFont(font);
    config.textFormat.setForeground(Qt::red);
    KXOutlineConfig outline = config.textFormat.outline();
    outline.setWidth(KXDistance(4));
    config.textFormat.setOutline(outline);
    // Takes the same entry as the panel's signal, so the configuration reaches the product as a
    // user's change would.
    controller()->changePageNumbering(config);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("book.vbk"));
    ASSERT_TRUE(KXModelSaver::save(*product, file));
    // The reloaded model belongs to this test and is deleted at its end; the temporary folder with
    // the file is removed there too.
    std::unique_ptr<KXModel> reloaded(
        KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(file))));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->pageNumberConfig(), product->pageNumberConfig());
    EXPECT_EQ(reloaded->pageNumberConfig().textForPage(4), QStringLiteral("- IV -"));

    // Nothing else on the pages is expected to be red, so any red area is the number. The first
    // page of the first scene is no normal page and must stay without one.
    EXPECT_FALSE(redArea(pageNumbered(product, 1)).isEmpty());
    EXPECT_TRUE(redArea(product->firstScene()->pages().first()).isEmpty());
}

struct PlaceCase
{
    int position;
    int pageNumber;
    Qt::Alignment expected;
};

void PrintTo(const PlaceCase& value, std::ostream* os)
{
    *os << "position " << value.position << " on page " << value.pageNumber;
}

class PageNumberPlace : public PageNumbering, public ::testing::WithParamInterface<PlaceCase>
{
};

// Outer means the left edge of a left page and the right edge of a right one.
TEST_P(PageNumberPlace, TheNumberStandsWhereThePositionPutsIt)
{
    KXPageNumberConfig config = numbersAt(GetParam().position);
    QFont font = config.textFormat.font();
    font.setPointSize(40);
    config.textFormat.setFont(font);
    config.textFormat.setForeground(Qt::red);
    controller()->changePageNumbering(config);
    const QRect drawn = redArea(pageNumbered(product, GetParam().pageNumber));
    ASSERT_FALSE(drawn.isEmpty());
    // 300 / 3 = 100: a centre with y below 100 counts as top, all others as bottom. For the
    // columns, x / 100 gives 0, 1 or 2 for left, middle and right, so x = 250 is right.
    const int third = IMAGE_SIZE / 3;
    Qt::Alignment found = drawn.center().y() < third ? Qt::AlignTop : Qt::AlignBottom;
    const int column = drawn.center().x() / third;
    found |= column == 0 ? Qt::AlignLeft : column == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    EXPECT_EQ(found, GetParam().expected);
}

// Page 1 is a left page and page 2 a right one, which is why the same outer position is expected
// on opposite edges.
INSTANTIATE_TEST_SUITE_P(
    Positions, PageNumberPlace,
    ::testing::Values(PlaceCase{KXPageNumberOuterBottom, 1, Qt::AlignLeft | Qt::AlignBottom},
                      PlaceCase{KXPageNumberOuterBottom, 2, Qt::AlignRight | Qt::AlignBottom},
                      PlaceCase{KXPageNumberOuterTop, 1, Qt::AlignLeft | Qt::AlignTop},
                      PlaceCase{KXPageNumberOuterTop, 2, Qt::AlignRight | Qt::AlignTop},
                      PlaceCase{KXPageNumberTopCentre, 2, Qt::AlignHCenter | Qt::AlignTop},
                      PlaceCase{KXPageNumberBottomCentre, 1, Qt::AlignHCenter | Qt::AlignBottom}));
