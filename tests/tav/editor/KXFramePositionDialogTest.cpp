/*
 * Exercises a dialog that places objects along a horizontal or vertical line, comparing its
 * labels, spin boxes and results with fixed numbers. Page sizes go in as hundredths of a
 * centimetre, the spin boxes show centimetres, and accepted positions come out in hundredths
 * again. The fixture sets a German default locale before a test body builds its own dialog and
 * puts the old one back afterwards. Two parameterised suites run tables of cases, one for centring
 * on single and double pages, one for the mode that the chosen radio button yields.
 */
#include "KXFramePositionDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

class FramePositionDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A default-constructed QLocale is a copy of the current default, so it has to be taken
        // before setDefault replaces that.
        previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(previousLocale); }

    QLocale previousLocale;
};

TEST_F(FramePositionDialog, SinglePageShowsCentimetresRangesAndCentredLines)
{
    KXFramePositionDialog dialog;
    dialog.setIsDoublePage(false);
    // The height limits the horizontal line and the width limits the vertical one: 29700 gives a
    // maximum of 297 and a centre of 148.5, 21000 gives 210 and 105.
    dialog.setPageSize(QSizeF(21000, 29700));

    EXPECT_EQ(dialog.labelSeitenBreite_2->text(), QStringLiteral("210,00 cm"));
    EXPECT_EQ(dialog.labelSeitenHoehe_2->text(), QStringLiteral("297,00 cm"));
    EXPECT_DOUBLE_EQ(dialog.doubleSpinBoxPositionDerHorizontalen->minimum(), 0);
    EXPECT_DOUBLE_EQ(dialog.doubleSpinBoxPositionDerHorizontalen->maximum(), 297);
    EXPECT_DOUBLE_EQ(dialog.doubleSpinBoxPositionDerVertikalen->minimum(), 0);
    EXPECT_DOUBLE_EQ(dialog.doubleSpinBoxPositionDerVertikalen->maximum(), 210);
    EXPECT_DOUBLE_EQ(dialog.doubleSpinBoxPositionDerHorizontalen->value(), 148.5);
    EXPECT_DOUBLE_EQ(dialog.doubleSpinBoxPositionDerVertikalen->value(), 105);
}

TEST_F(FramePositionDialog, PageSizeUsesTheDecimalCommaOfItsSpinBoxesWhateverTheSystemLocale)
{
    // Overrides the fixture's German default before the dialog is built; the C locale would write
    // 29.70, so the comma must come from the dialog itself. TearDown still restores the locale
    // saved in SetUp.
    QLocale::setDefault(QLocale::c());
    KXFramePositionDialog dialog;
    dialog.setIsDoublePage(false);
    dialog.setPageSize(QSizeF(2100, 2970));

    EXPECT_EQ(dialog.labelSeitenHoehe_2->text(), QStringLiteral("29,70 cm"));
    EXPECT_EQ(dialog.doubleSpinBoxPositionDerHorizontalen->text(), QStringLiteral("14,85 cm"));
}

TEST_F(FramePositionDialog, OpensWithTopAlignmentOnTheHorizontalLinePage)
{
    KXFramePositionDialog dialog;
    EXPECT_TRUE(dialog.radioButtonObenAnEinerHorizontalenAusrichten->isChecked());
    EXPECT_EQ(dialog.stackedWidgetPosition->currentIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Objekte positionieren"));
    // The button box creates its OK button itself, so this lookup succeeds only if that very
    // button carries the object name okButton.
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("okButton")),
              dialog.buttonBox->button(QDialogButtonBox::Ok));
    EXPECT_EQ(dialog.centerVertically->property("cssstyle").toString(), QStringLiteral("centerVertically"));
    // The what's-this text keeps its two blanks after "auf".
    EXPECT_TRUE(dialog.radioButtonMittelpunktAnEinerVertikalenAusrichten->whatsThis().contains(
        QStringLiteral("auf  eine")));
}

// hCenter is the fraction of the page height at which the horizontal line lies, vCenter the
// fraction of the width for the vertical line. With horizontal set, the two pages lie side by side
// and vCenter moves; without it they are stacked and hCenter moves.
struct CentreCase {
    const char* name;
    bool doublePage;
    bool horizontal;
    int pagePosition;
    double hCenter;
    double vCenter;
};

class Centring : public FramePositionDialog, public ::testing::WithParamInterface<CentreCase>
{
};

TEST_P(Centring, LinesAreCentredOnTheActivePageOfADoublePage)
{
    const CentreCase& c = GetParam();
    KXFramePositionDialog dialog;
    // 400 cm wide and 200 cm high, which gives the factors 400 and 200 in the last two checks. For
    // SideBySideRight, vCenter 0.75 puts the vertical line at 300 cm, the middle of the right
    // half.
    dialog.setPageSize(QSizeF(40000, 20000));
    dialog.setIsDoublePage(c.doublePage);
    dialog.setHasHorizontalOrientation(c.horizontal);
    dialog.setPagePosition(c.pagePosition);
    // Moves both lines off centre first, so that the expected values can only come from the two
    // clicks; 1 is not the expected result of any case.
    dialog.doubleSpinBoxPositionDerHorizontalen->setValue(1);
    dialog.doubleSpinBoxPositionDerVertikalen->setValue(1);
    dialog.centerHorizontally->click();
    dialog.centerVertically->click();

    EXPECT_DOUBLE_EQ(dialog.hCenter(), c.hCenter);
    EXPECT_DOUBLE_EQ(dialog.vCenter(), c.vCenter);
    EXPECT_DOUBLE_EQ(dialog.doubleSpinBoxPositionDerHorizontalen->value(), 200 * c.hCenter);
    EXPECT_DOUBLE_EQ(dialog.doubleSpinBoxPositionDerVertikalen->value(), 400 * c.vCenter);
}

// Positions 1 and 3 select the left and right half, 4 and 6 the top and bottom half. Position 2
// selects neither, so the line stays in the middle of the whole, as it does on a single page
// whatever its position. The lambda turns the name field into the test name, which must be unique
// and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Pages, Centring,
    ::testing::Values(CentreCase{"SideBySideRight", true, true, 3, 0.5, 0.75},
                      CentreCase{"SideBySideLeft", true, true, 1, 0.5, 0.25},
                      CentreCase{"SideBySideOtherPosition", true, true, 2, 0.5, 0.5},
                      CentreCase{"StackedTop", true, false, 4, 0.25, 0.5},
                      CentreCase{"StackedBottom", true, false, 6, 0.75, 0.5},
                      CentreCase{"SinglePageRight", false, true, 3, 0.5, 0.5},
                      CentreCase{"SinglePageStackedTop", false, false, 4, 0.5, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
    const char* name;
    // A pointer to member, because the table is built before any dialog exists; the test binds it
    // to its own dialog with the .* operator.
    QRadioButton* Ui_KXFramePositionDialog::*button;
    int mode;
    bool verticalLine;
};

class Acceptance : public FramePositionDialog, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(Acceptance, ChosenButtonGivesItsModeAndItsLineTimesHundred)
{
    const ModeCase& c = GetParam();
    KXFramePositionDialog dialog;
    dialog.setIsDoublePage(false);
    dialog.setPageSize(QSizeF(21000, 29700));
    (dialog.*c.button)->setChecked(true);
    // Both lines get different values, so a mix-up of the two would show: 12.5 cm must come back
    // as 1250 and 33.25 cm as 3325, with the line of the other direction left at 0.
    dialog.doubleSpinBoxPositionDerHorizontalen->setValue(12.5);
    dialog.doubleSpinBoxPositionDerVertikalen->setValue(33.25);
    dialog.accept();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.positionMode(), c.mode);
    // Page 0 of the stack belongs to the horizontal line and page 1 to the vertical one; checking
    // the radio button alone has to switch it.
    EXPECT_EQ(dialog.stackedWidgetPosition->currentIndex(), c.verticalLine ? 1 : 0);
    // Only the line of the chosen direction is taken.
    EXPECT_DOUBLE_EQ(dialog.verticalPosition(), c.verticalLine ? 3325 : 0);
    EXPECT_DOUBLE_EQ(dialog.horizontalPosition(), c.verticalLine ? 0 : 1250);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Acceptance,
    ::testing::Values(
        ModeCase{"Left", &Ui_KXFramePositionDialog::radioButtonLinksAnEinerVertikalenAusrichten, 2, true},
        ModeCase{"Right", &Ui_KXFramePositionDialog::radioButtonRechtsAnEinerVertikalenAusrichten, 3, true},
        ModeCase{"CentreHorizontal", &Ui_KXFramePositionDialog::radioButtonMittelpunktAnEinerHorizontalenAusrichten,
                 4, false},
        ModeCase{"CentreVertical", &Ui_KXFramePositionDialog::radioButtonMittelpunktAnEinerVertikalenAusrichten, 5,
                 true},
        ModeCase{"Top", &Ui_KXFramePositionDialog::radioButtonObenAnEinerHorizontalenAusrichten, 6, false},
        ModeCase{"Bottom", &Ui_KXFramePositionDialog::radioButtonUntenAnEinerHorizontalenAusrichten, 7, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePositionDialog, CancellingLeavesNoMode)
{
    KXFramePositionDialog dialog;
    dialog.radioButtonLinksAnEinerVertikalenAusrichten->setChecked(true);
    // The button checked above would give mode 2 on acceptance, so the 0 shows that a choice
    // counts only once the dialog is accepted.
    dialog.reject();
    EXPECT_EQ(dialog.positionMode(), 0);
}
