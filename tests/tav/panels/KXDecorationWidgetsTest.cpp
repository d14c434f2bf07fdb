/*
 * Tests the widgets that edit an area's border, shadow, transparency and corners, and the editor
 * that combines them. Configurations of several areas go in through the setters, values that
 * differ come back as markers such as an invalid distance or -1, and changes made through the
 * controls come out as signals. Showing values must emit nothing, so most tests keep a counter or
 * list of emissions beside the values they check. The fixtures build on one another: the base one
 * holds a border widget in its group and clears the stored default decoration, and the later ones
 * add the corner widget or the whole editor.
 */
#include "../editor/KXEditorAreaFixture.h"

#include "KXAngleEditor.h"
#include "KXAreaDecorationEditor.h"
#include "KXBorderConfigurationWidget.h"
#include "KXCSSSkinManager.h"
#include "KXColorSelectionButton.h"
#include "KXCornerConfigurationEditorWidget.h"
#include "KXCornersConfigurationEditorWidget.h"
#include "KXDisclosureGroup.h"
#include "KXDistanceSpinBox.h"
#include "KXLogger.h"
#include "KXModelBaseSettings.h"
#include "KXShadowConfigurationWidget.h"
#include "KXSpotColorActivationButton.h"
#include "KXTransparencyConfigurationWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <memory>

namespace {
// The smallest value with an on/off flag, so the comparison helpers can be tested without real
// configurations.
struct Item
{
    bool enabled;
    int value;
};

struct EqualCase
{
    const char* name;
    QList<Item> items;
    bool onlyEnabled;
    bool equal;
    // What the output argument holds afterwards: the first value that counted, or the 42 it
    // started with if the list was empty.
    int value;
};

struct MenuCase
{
    const char* name;
    // Counted without the separator, so entry 1 is the menu's third action.
    int entry; // index among the menu's entries without the separator
    const char* action;
};

struct PositionCase
{
    const char* name;
    int index;
    const char* text;
    int position;
    bool gapShown;
};

struct AlphaCase
{
    const char* name;
    QList<double> alphas;
    // Slider position in steps of five percent transparency: 0 is opaque, 20 is invisible.
    int slider;
    double readBack;
};

struct LockCase
{
    const char* name;
    // Decides whether the bottom left corner starts with 90 instead of 30.
    bool cornersDiffer;
    bool switchOn;
    // Signals from the tested click alone; clicks that prepare the starting state are not counted.
    int emissions;
    bool rowsEqualAfter;
};

// The gap is derived as half the width, so a width of 40 brings a gap of 20 and tests can tell the
// two apart. Distances count tenths of a millimetre.
KXBorderConfig border(bool enabled, double width, KXBorderPosition position = KXBorderPositionInside,
                      const QColor& color = Qt::red)
{
    KXBorderConfig config;
    config.setIsEnabled(enabled);
    config.setWidth(KXDistance(width));
    config.setGap(KXDistance(width / 2));
    config.setBorderPosition(position);
    config.setColor(color);
    return config;
}

// Gives all four corners the first extent and then overwrites the bottom left one. With equal
// arguments the corners agree; with 30 and 90 just the bottom left differs.
KXCornersConfiguration corners(double topLeft, double bottomLeft)
{
    KXCornersConfiguration config;
    config.setEnabled(true);
    for (const KXCorner& corner : KXCorner::all())
        config.setConfiguration(corner, KXCornerConfiguration(KXCornerShapeRound, KXDistance(topLeft)));
    config.setConfiguration(KXCornerBottomLeft, KXCornerConfiguration(KXCornerShapeRound, KXDistance(bottomLeft)));
    return config;
}

// Finds a child by object name. A missing child is reported with its name but null is still
// returned, because a fatal GoogleTest assertion needs a void function. Callers that dereference
// the result directly rely on the name being right.
template <class T>
T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Log lines and signals in the order they came.
struct Journal
{
    QStringList entries;
    QMetaObject::Connection logging;
    Journal()
    {
        // The connection has no context object and the logger outlives the journal. The destructor
        // must therefore disconnect, or a later log line would write into a destroyed list. The
        // lambda holds `this`, so a journal must not be copied or moved while it is in use.
        logging = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine,
                                   [this](const QString& line) { entries << line; });
    }
    ~Journal() { QObject::disconnect(logging); }
};
} // namespace

class AllEqual : public ::testing::TestWithParam<EqualCase>
{
};

TEST_P(AllEqual, TellsWhetherTheValuesAgreeAndLeavesTheFirst)
{
    // The value 42 occurs in no item, so finding it afterwards proves that an empty list left the
    // output argument untouched.
    int value = 42;
    const auto isEnabled = [](const Item& item) { return item.enabled; };
    const auto getter = [](const Item& item) { return item.value; };
    const bool equal = GetParam().onlyEnabled
                           ? KXDecorationConfigurationWidget::allEnabledEqual(GetParam().items, isEnabled, getter, value)
                           : KXDecorationConfigurationWidget::allEqual(GetParam().items, getter, value);
    EXPECT_EQ(equal, GetParam().equal);
    EXPECT_EQ(value, GetParam().value);
}

// With only enabled items counting, {off 1, on 5, on 5} agrees on 5, since the leading 1 is
// skipped. If none is enabled, the result is true even for 3, 8 and 9, and the first value, 3, is
// handed out.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllEqual,
    ::testing::Values(EqualCase{"EmptyKeepsTheValue", {}, false, true, 42},
                      EqualCase{"One", {{true, 5}}, false, true, 5},
                      EqualCase{"LastDiffers", {{true, 5}, {true, 5}, {true, 7}}, false, false, 5},
                      EqualCase{"NoneEnabledGivesTheFirst", {{false, 3}, {false, 8}, {false, 9}}, true, true, 3},
                      EqualCase{"OnlyTheEnabledCount", {{false, 1}, {true, 5}, {true, 5}}, true, true, 5},
                      EqualCase{"EnabledDiffer", {{true, 5}, {false, 9}, {true, 7}}, true, false, 5},
                      EqualCase{"EnabledOfEmpty", {}, true, true, 42}),
    [](const ::testing::TestParamInfo<EqualCase>& info) { return std::string(info.param.name); });

// Removes the stored default decoration before and after each test, because the settings are
// shared and a default saved by one test would change what the next one loads. The group is
// destroyed before the base fixture is torn down; `borderWidget` was built into that group and
// must not be used afterwards.
class DecorationWidgets : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        KXModelBaseSettings::instance()->deleteEntry(QStringLiteral("defaultAreaDecoration"));
        group.reset(new KXDisclosureGroup(KXDisclosureType(QStringLiteral("border")), nullptr, true));
        borderWidget = new KXBorderConfigurationWidget(group.get(), KXBorderConfig(), false, false, KXSpotColor(0));
        QObject::connect(borderWidget, &KXBorderConfigurationWidget::configChanged, [this] { ++changes; });
    }
    void TearDown() override
    {
        group.reset();
        KXModelBaseSettings::instance()->deleteEntry(QStringLiteral("defaultAreaDecoration"));
        KXEditorAreaFixture::TearDown();
    }

    // The double page allows spot colour; the product has `color` (0: none yet).
    void allowSpotColor(int color)
    {
        product->setSpotColor(KXSpotColor(color));
        scene->setSpotColorAllowed(true);
        borderWidget->configureSpotColor(scene);
    }

    QComboBox* positionBox() { return child<QComboBox>(borderWidget, "borderPositionComboBox"); }
    KXDistanceSpinBox* widthBox() { return child<KXDistanceSpinBox>(borderWidget, "borderWidthSpinBox"); }
    KXDistanceSpinBox* gapBox() { return child<KXDistanceSpinBox>(borderWidget, "borderGapWidthSpinBox"); }
    KXSpotColorActivationButton* spotButton()
    {
        return child<KXSpotColorActivationButton>(borderWidget, "spotColorToolButton");
    }
    QWidget* colorButton() { return child<QWidget>(borderWidget, "borderColorSelectionButton"); }

    std::unique_ptr<KXDisclosureGroup> group;
    KXBorderConfigurationWidget* borderWidget = nullptr;
    // Counts the border widget's configChanged signals since SetUp().
    int changes = 0;
};

class DecorationMenu : public DecorationWidgets, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(DecorationMenu, EachEntryLogsOneLineBeforeItsSignal)
{
    auto* button = child<QPushButton>(borderWidget, "applyToOtherTargetsButton");
    ASSERT_NE(button->menu(), nullptr);
    QList<QAction*> entries;
    for (QAction* action : button->menu()->actions()) {
        if (!action->isSeparator())
            entries << action;
    }
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(button->menu()->actions().at(1)->isSeparator());
    Journal journal;
    // One recorder serves all four signals and writes into the same list as the logger. Comparing
    // that list as a whole thus checks the order, log line before signal, and also that no other
    // of the four signals fired. The border's part has the value 1, hence "signal 1".
    const auto record = [&journal](const KXAreaDecorationPart& part) {
        journal.entries << QStringLiteral("signal %1").arg(part.value());
    };
    QObject::connect(borderWidget, &KXDecorationConfigurationWidget::wantToApplyToOtherObjects, record);
    QObject::connect(borderWidget, &KXDecorationConfigurationWidget::wantToSaveToPreferences, record);
    QObject::connect(borderWidget, &KXDecorationConfigurationWidget::wantToLoadFromPreferences, record);
    QObject::connect(borderWidget, &KXDecorationConfigurationWidget::wantToResetToFactoryDefaults, record);

    entries.at(GetParam().entry)->trigger();
    EXPECT_EQ(journal.entries,
              QStringList({QStringLiteral("DIALOG:otherTargets ACTION:%1 NAME:border").arg(GetParam().action),
                           QStringLiteral("signal 1")}));
}

INSTANTIATE_TEST_SUITE_P(Entries, DecorationMenu,
                         ::testing::Values(MenuCase{"ApplyToOthers", 0, "applyToOtherObjects"},
                                           MenuCase{"Save", 1, "save"}, MenuCase{"Load", 2, "load"},
                                           MenuCase{"Reset", 3, "reset"}),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(DecorationWidgets, TickingTheGroupIsAChangeLikeAnyOther)
{
    int toggles = 0;
    QObject::connect(borderWidget, &KXDecorationConfigurationWidget::toggled, [&toggles] { ++toggles; });
    // Clicks the check box in the group's header. The group starts unchecked, so the single click
    // must both switch the border on and report the change once.
    child<QCheckBox>(group.get(), "disclosureGroupCheck")->click();
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(borderWidget->borderConfig().isEnabled());
}

class BorderPositions : public DecorationWidgets, public ::testing::WithParamInterface<PositionCase>
{
};

TEST_P(BorderPositions, ItemsCarryTheirPositionAndShowTheGapOnlyWithAGap)
{
    // Starts at the inside position, which has no gap. In the case for that same position,
    // choosing the index changes nothing and the test checks the state set here.
    borderWidget->setBorders({border(true, 20, KXBorderPositionInside)});
    QComboBox* box = positionBox();
    EXPECT_EQ(box->itemText(GetParam().index), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(box->itemData(GetParam().index).toInt(), GetParam().position);
    box->setCurrentIndex(GetParam().index);
    // isHidden() is asked instead of isVisible(), because the widgets are not shown on screen in
    // this test and isVisible() would be false for all of them.
    EXPECT_EQ(!gapBox()->isHidden(), GetParam().gapShown);
    // The hidden gap box keeps its place in the layout, so the other controls do not move when the
    // position changes.
    EXPECT_TRUE(gapBox()->sizePolicy().retainSizeWhenHidden());
    EXPECT_EQ(int(borderWidget->borderConfig().borderPosition()), GetParam().position);
    // Shown from an area, the gap follows the area's position too.
    borderWidget->setBorders({border(true, 20, KXBorderPosition(GetParam().position))});
    EXPECT_EQ(box->currentIndex(), GetParam().index);
    EXPECT_EQ(!gapBox()->isHidden(), GetParam().gapShown);
}

// The order in the box is not the order of the values: index 0 carries 8 and index 3 carries 2.
// Code must therefore read the item data and not take the index for a position. Just the two
// positions with a gap, 8 and 16, show the gap box.
INSTANTIATE_TEST_SUITE_P(
    Items, BorderPositions,
    ::testing::Values(PositionCase{"OutsideWithGap", 0, "Außen mit Abstand", 8, true},
                      PositionCase{"Outside", 1, "Außen", 1, false}, PositionCase{"Centred", 2, "Mitte", 4, false},
                      PositionCase{"Inside", 3, "Innen", 2, false},
                      PositionCase{"InsideWithGap", 4, "Innen mit Abstand", 16, true}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

TEST_F(DecorationWidgets, DifferingWidthsClearTheWidthBoxAndReadBackAsCleared)
{
    borderWidget->setBorders({border(true, 2), border(true, 3)});
    EXPECT_TRUE(widthBox()->isCleared());
    // An invalid distance is the marker for differing widths. It lets a receiver keep each area's
    // own width instead of writing one of them to all.
    EXPECT_FALSE(borderWidget->borderConfig().nominalWidth().isValid());
    EXPECT_EQ(changes, 0);
    borderWidget->setBorders({border(true, 3), border(true, 3)});
    EXPECT_EQ(borderWidget->borderConfig().nominalWidth(), KXDistance(3));
}

// Switched-off borders do not take part in the comparison, so width 40, gap 20, position and
// colour all come from the middle border although the other two differ. The on/off flag itself is
// compared over all three, and as they disagree it reads as off.
TEST_F(DecorationWidgets, OnlyTheSwitchedOnBorderOfThreeIsShown)
{
    borderWidget->setBorders({border(false, 10, KXBorderPositionOutside, Qt::green),
                              border(true, 40, KXBorderPositionInsideGap, Qt::blue),
                              border(false, 70, KXBorderPositionCentered, Qt::yellow)});
    const KXBorderConfig shown = borderWidget->borderConfig();
    EXPECT_FALSE(shown.isEnabled());
    EXPECT_EQ(shown.nominalWidth(), KXDistance(40));
    EXPECT_EQ(shown.gap(), KXDistance(20));
    EXPECT_EQ(shown.borderPosition(), KXBorderPositionInsideGap);
    EXPECT_EQ(shown.color(), QColor(Qt::blue));
    EXPECT_FALSE(gapBox()->isHidden());
}

TEST_F(DecorationWidgets, AnEmptySelectionShowsNothingChosen)
{
    // Fills every control first, so the empty list has something to clear. Otherwise the checks
    // could pass on the widget's initial state.
    borderWidget->setBorders({border(true, 20, KXBorderPositionOutsideGap)});
    borderWidget->setBorders({});
    EXPECT_FALSE(group->isChecked());
    EXPECT_EQ(positionBox()->currentIndex(), -1);
    EXPECT_TRUE(gapBox()->isHidden());
    EXPECT_FALSE(borderWidget->borderConfig().color().isValid());
    EXPECT_FALSE(spotButton()->isChecked());
    EXPECT_EQ(borderWidget->borderConfig().borderPosition(), KXBorderPositionMixed);
    EXPECT_EQ(changes, 0);
}

// Spot colour works here only with a centred border, so the click moves the position from outside
// with gap to the middle, hides the gap and locks the box. All of that together must be reported
// as one change.
TEST_F(DecorationWidgets, SpotColourPutsTheBorderInTheMiddleAndLocksThePosition)
{
    allowSpotColor(4);
    borderWidget->setBorders({border(true, 20, KXBorderPositionOutsideGap)});
    EXPECT_FALSE(spotButton()->isHidden());
    spotButton()->click();
    EXPECT_EQ(positionBox()->currentData().toInt(), int(KXBorderPositionCentered));
    EXPECT_FALSE(positionBox()->isEnabled());
    EXPECT_TRUE(gapBox()->isHidden());
    EXPECT_EQ(borderWidget->borderConfig().borderPosition(), KXBorderPositionCentered);
    EXPECT_TRUE(borderWidget->borderConfig().applySpotColor());
    EXPECT_EQ(changes, 1);
    // Off again: the box takes input again and keeps "Mitte".
    spotButton()->click();
    EXPECT_TRUE(positionBox()->isEnabled());
    EXPECT_EQ(positionBox()->currentText(), QStringLiteral("Mitte"));
}

// Product spot colour 1 leaves the border's own colour without effect and disables its button,
// while 4 keeps it enabled. The second click in each round switches spot colour off again, which
// must free the colour button in both cases and gives the next round a clean start.
TEST_F(DecorationWidgets, AnOpaqueSpotColourLeavesNoColourToChoose)
{
    for (const auto& [color, colorChoosable] : {std::pair{1, false}, std::pair{4, true}}) {
        allowSpotColor(color);
        borderWidget->setBorders({border(true, 20)});
        spotButton()->click();
        EXPECT_EQ(colorButton()->isEnabled(), colorChoosable) << color;
        spotButton()->click();
        EXPECT_TRUE(colorButton()->isEnabled()) << color;
    }
}

TEST_F(DecorationWidgets, SpotColourWithoutAProductSpotColourOpensTheSpotColourMenu)
{
    for (const auto& [color, menuOpened] : {std::pair{0, true}, std::pair{2, false}}) {
        allowSpotColor(color);
        borderWidget->setBorders({border(true, 20)});
        // A new journal per round, created after the setup, so the second round cannot find the
        // menu line of the first. With colour 0 the product has none yet and the click asks for
        // the menu; with 2 it does not.
        Journal journal;
        spotButton()->click();
        EXPECT_EQ(journal.entries.contains(QStringLiteral("SHOW_SPOTCOLOR_MENU")), menuOpened) << color;
        spotButton()->click();
    }
}

TEST_F(DecorationWidgets, WithoutSpotColourOnThePageTheButtonIsHidden)
{
    scene->setSpotColorAllowed(false);
    borderWidget->configureSpotColor(scene);
    EXPECT_TRUE(spotButton()->isHidden());
    // A null scene is a valid argument and counts as a page without spot colour.
    borderWidget->configureSpotColor(nullptr);
    EXPECT_TRUE(spotButton()->isHidden());
}

TEST_F(DecorationWidgets, DifferingShadowsShowNoIntensityAndAMixedDial)
{
    KXDisclosureGroup shadowGroup(KXDisclosureType(QStringLiteral("shadow")), nullptr, true);
    auto* widget = new KXShadowConfigurationWidget(&shadowGroup, KXShadowConfig());
    KXShadowConfig soft;
    soft.setEnabled(true);
    soft.setIntensityInPercent(30);
    soft.setAngle(KXAngle(45));
    // Copied from the soft shadow, so the two differ in intensity and angle and agree in
    // everything else.
    KXShadowConfig hard = soft;
    hard.setIntensityInPercent(80);
    hard.setAngle(KXAngle(200));
    int emitted = 0;
    QObject::connect(widget, &KXShadowConfigurationWidget::configChanged, [&emitted] { ++emitted; });

    widget->setShadows({soft, hard});
    // With 30 and 80 the spin box shows just its suffix and the config carries -1 as the marker
    // for a mixed intensity.
    EXPECT_EQ(child<QSpinBox>(widget, "intensitySpinBox")->text(), QStringLiteral("%"));
    EXPECT_EQ(widget->shadowConfig().intensityInPercent(), -1);
    auto* dial = child<KXAngleEditor>(widget, "directionSunDial");
    EXPECT_TRUE(dial->isMixed());
    // The angle has no such marker: the config still returns the dial's current angle while it is
    // mixed. Whoever needs to know whether the angles agree has to ask isMixed().
    EXPECT_EQ(widget->shadowConfig().angle(), KXAngle(dial->angle()));
    EXPECT_TRUE(widget->isChecked());
    EXPECT_EQ(emitted, 0);

    widget->setShadows({soft, soft});
    EXPECT_EQ(widget->shadowConfig().intensityInPercent(), 30);
    EXPECT_FALSE(dial->isMixed());
    EXPECT_EQ(widget->shadowConfig().angle(), KXAngle(45));

    // An empty list is not a mixed one: the intensity falls to 1 and not to -1, and angle and
    // distance go back to their defaults.
    widget->setShadows({});
    EXPECT_FALSE(widget->isChecked());
    EXPECT_EQ(widget->shadowConfig().intensityInPercent(), 1);
    EXPECT_EQ(widget->shadowConfig().angle(), KXAngle(0));
    EXPECT_EQ(widget->shadowConfig().distance(), KXDistance());
}

class Transparency : public DecorationWidgets, public ::testing::WithParamInterface<AlphaCase>
{
};

// The slider shows transparency while the model stores opacity, so the scale is reversed and the
// value read back is 1 minus 0.05 per step. The comparison allows a tiny tolerance because such
// steps are not exact in binary floating point.
TEST_P(Transparency, TheSliderShowsFivePercentStepsAndReadsThemBack)
{
    KXDisclosureGroup alphaGroup(KXDisclosureType(QStringLiteral("transparency")), nullptr, true);
    auto* widget = new KXTransparencyConfigurationWidget(&alphaGroup, 1.0);
    QList<KXAreaDecoration> decorations;
    for (double alpha : GetParam().alphas)
        decorations << KXAreaDecoration(KXBorderConfig(), KXShadowConfig(), alpha);
    int emitted = 0;
    QObject::connect(widget, &KXTransparencyConfigurationWidget::configChanged, [&emitted] { ++emitted; });
    widget->setAlphas(decorations);
    EXPECT_EQ(child<QSlider>(widget, "alphaSlider")->value(), GetParam().slider);
    EXPECT_NEAR(widget->alpha(), GetParam().readBack, 1e-9);
    EXPECT_EQ(emitted, 0);
}

// An alpha of 0.33 is a transparency of 0.67, or 13.4 steps; the slider takes 13 and reads back 1
// - 13 * 0.05 = 0.35. The differing alphas 0.5 and 0.6 have no marker and read as opaque, just
// like an empty selection.
INSTANTIATE_TEST_SUITE_P(Alphas, Transparency,
                         ::testing::Values(AlphaCase{"NinetyPercent", {0.9}, 2, 0.9},
                                           AlphaCase{"RoundedToFivePercent", {0.33}, 13, 0.35},
                                           AlphaCase{"Invisible", {0.0}, 20, 0.0},
                                           AlphaCase{"DifferingReadAsOpaque", {0.5, 0.6}, 0, 1.0},
                                           AlphaCase{"EmptySelection", {}, 0, 1.0}),
                         [](const ::testing::TestParamInfo<AlphaCase>& info) { return std::string(info.param.name); });

// Adds a corner widget in a group of its own. `emitted` counts its changes, while the inherited
// `changes` still belongs to the border widget. As in the base, the group is destroyed before the
// fixture it builds on.
class Corners : public DecorationWidgets
{
protected:
    void SetUp() override
    {
        DecorationWidgets::SetUp();
        cornersGroup.reset(new KXDisclosureGroup(KXDisclosureType(QStringLiteral("corners")), nullptr, false));
        widget = new KXCornersConfigurationEditorWidget(cornersGroup.get(), KXCornersConfiguration());
        QObject::connect(widget, &KXCornersConfigurationEditorWidget::configChanged, [this] { ++emitted; });
    }
    void TearDown() override
    {
        cornersGroup.reset();
        DecorationWidgets::TearDown();
    }

    // The layout of the linked state: the top left row stands for all corners and the other three
    // are hidden.
    bool onlyTopLeftShown() const
    {
        return !widget->cornerWidget(KXCornerTopLeft)->isHidden() &&
               widget->cornerWidget(KXCornerBottomLeft)->isHidden() &&
               widget->cornerWidget(KXCornerTopRight)->isHidden() &&
               widget->cornerWidget(KXCornerBottomRight)->isHidden();
    }

    std::unique_ptr<KXDisclosureGroup> cornersGroup;
    KXCornersConfigurationEditorWidget* widget = nullptr;
    int emitted = 0;
};

TEST_F(Corners, FourEqualCornersAreLinkedInOneRowWithTheAllCornersSymbol)
{
    widget->setCorners({corners(30, 30), corners(30, 30)});
    EXPECT_TRUE(widget->lock()->isChecked());
    EXPECT_TRUE(onlyTopLeftShown());
    EXPECT_TRUE(widget->cornerWidget(KXCornerTopLeft)->showsAllCornersSymbol());
    EXPECT_TRUE(widget->isChecked());

    // A single area whose bottom left corner has 60 instead of 30 is enough to unlink the rows.
    // Linking depends on the corners within an area as well as on agreement between areas.
    widget->setCorners({corners(30, 60)});
    EXPECT_FALSE(widget->lock()->isChecked());
    for (const KXCorner& corner : KXCorner::all())
        EXPECT_FALSE(widget->cornerWidget(corner)->isHidden()) << corner.encode().toStdString();
    EXPECT_FALSE(widget->cornerWidget(KXCornerTopLeft)->showsAllCornersSymbol());
    EXPECT_EQ(emitted, 0);
}

// Each corner is compared across the areas, and shape and extent separately. The bottom left has
// extents 30, 90 and 30, all round, so just its extent is cleared. The top right is round, round
// and notched at 30 each, so just its shape becomes 0, which means none chosen.
TEST_F(Corners, DifferingAreasClearTheExtentAndChooseNoShape)
{
    KXCornersConfiguration notched = corners(30, 30);
    notched.setConfiguration(KXCornerTopRight, KXCornerConfiguration(KXCornerShapeNotch, KXDistance(30)));
    widget->setCorners({corners(30, 30), corners(30, 90), notched});
    const KXCornersConfiguration shown = widget->currentConfiguration();
    EXPECT_FALSE(shown.configuration(KXCornerBottomLeft).extent().isValid());
    EXPECT_EQ(shown.configuration(KXCornerBottomLeft).shape(), KXCornerShape(KXCornerShapeRound));
    EXPECT_EQ(shown.configuration(KXCornerTopRight).shape().value(), 0);
    EXPECT_EQ(shown.configuration(KXCornerTopRight).extent(), KXDistance(30));

    // Without areas no corners differ, so the widget returns to the linked state, unchecked and
    // with default extents.
    widget->setCorners({});
    EXPECT_FALSE(widget->isChecked());
    EXPECT_TRUE(widget->lock()->isChecked());
    EXPECT_EQ(widget->currentConfiguration().configuration(KXCornerTopLeft).extent(), KXDistance());
}

TEST_F(Corners, ASkinChangeRedrawsTheShapesAndKeepsTheChosenOne)
{
    KXCornersConfiguration notched = corners(30, 30);
    for (const KXCorner& corner : KXCorner::all())
        notched.setConfiguration(corner, KXCornerConfiguration(KXCornerShapeNotch, KXDistance(30)));
    widget->setCorners({notched});
    auto* shapes = child<QComboBox>(widget, "shapeEditTopLeft");
    // Keeps the icon's pixels before the new colour is set, so the comparison below shows that the
    // skin change really redrew it.
    const QImage before = shapes->itemIcon(1).pixmap(18, 18).toImage();
    widget->cornerWidget(KXCornerTopLeft)->setCornerIconColor(Qt::magenta);
    emit KXCSSSkinManager::instance()->skinChanged();
    // Still five items, so a redraw must not append the shapes a second time. It must not move the
    // current item or emit either, since no user has chosen anything.
    EXPECT_EQ(shapes->count(), 5);
    EXPECT_EQ(shapes->currentData().toInt(), int(KXCornerShapeNotch));
    EXPECT_NE(shapes->itemIcon(1).pixmap(18, 18).toImage(), before);
    EXPECT_EQ(emitted, 0);
}

TEST_F(Corners, TheExtentRunsUpToAMetreInMillimetreSteps)
{
    widget->setCorners({corners(30, 30)});
    auto* extent = child<KXDistanceSpinBox>(widget, "extentEditTopLeft");
    EXPECT_EQ(extent->minimum(), 0.0);
    EXPECT_EQ(extent->maximum(), 1000.0);
    EXPECT_EQ(extent->singleStep(), 1.0);
    // The box works in millimetres and the model in tenths, so 750.0 becomes 7500. The bottom
    // right corner is read because the linked rows must have received the value entered at the top
    // left.
    extent->setValue(750.0);
    EXPECT_EQ(widget->currentConfiguration().configuration(KXCornerBottomRight).extent(), KXDistance(7500));
}

class CornerLock : public Corners, public ::testing::WithParamInterface<LockCase>
{
};

// Switching on over differing corners copies the top left one to the rest and reports it once. In
// the other cases the corners already agree or the lock is being opened, so the click alters the
// layout but no value and must stay silent.
TEST_P(CornerLock, CopiesTheTopLeftCornerOnlyWhenSwitchedOnOverDifferingCorners)
{
    widget->setCorners({corners(30, GetParam().cornersDiffer ? 90 : 30)});
    // Switching off starts from the linked state, switching on from the unlinked one.
    if (widget->lock()->isChecked() == GetParam().switchOn)
        widget->lock()->click();
    ASSERT_NE(widget->lock()->isChecked(), GetParam().switchOn);
    // The preparing click may have emitted: in the last case it links differing corners and so
    // copies values. That signal is not part of what is tested.
    emitted = 0;
    widget->lock()->click();
    EXPECT_EQ(widget->lock()->isChecked(), GetParam().switchOn);
    EXPECT_EQ(emitted, GetParam().emissions);
    const KXCornersConfiguration shown = widget->currentConfiguration();
    EXPECT_EQ(shown.configuration(KXCornerBottomLeft) == shown.configuration(KXCornerTopLeft),
              GetParam().rowsEqualAfter);
    EXPECT_EQ(shown.configuration(KXCornerTopLeft).extent(), KXDistance(30));
    EXPECT_EQ(onlyTopLeftShown(), GetParam().switchOn);
}

// The last case starts unlinked with 30 and 90. As the lock is already off, the preparing click
// links the rows and copies 30 to the bottom left. The tested click then unlinks them, and the
// rows stay equal because unlinking does not bring the 90 back.
INSTANTIATE_TEST_SUITE_P(Cases, CornerLock,
                         ::testing::Values(LockCase{"OnOverDifferingCorners", true, true, 1, true},
                                           LockCase{"OnOverEqualCorners", false, true, 0, true},
                                           LockCase{"OffOverEqualCorners", false, false, 0, true},
                                           LockCase{"OffAfterUnlinkingAndLinkingAgain", true, false, 0, true}),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(Corners, ALinkedChangeReachesTheHiddenRowsWithOneEmission)
{
    widget->setCorners({corners(30, 30)});
    ASSERT_TRUE(widget->lock()->isChecked());
    // Entering 7.5 mm gives 75 in the model for all four corners. One emission and not four
    // matters to a host that turns each signal into a change of its areas.
    child<KXDistanceSpinBox>(widget, "extentEditTopLeft")->setValue(7.5);
    EXPECT_EQ(emitted, 1);
    for (const KXCorner& corner : KXCorner::all())
        EXPECT_EQ(widget->currentConfiguration().configuration(corner).extent(), KXDistance(75))
            << corner.encode().toStdString();

    // Unlinked, a row changes alone.
    widget->lock()->click();
    emitted = 0;
    // Index 0 is the bevel. The top left corner must stay round, which shows that the copying
    // stops with the link.
    child<QComboBox>(widget, "shapeEditBottomRight")->setCurrentIndex(0);
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(widget->currentConfiguration().configuration(KXCornerBottomRight).shape(), KXCornerShape(KXCornerShapeBevel));
    EXPECT_EQ(widget->currentConfiguration().configuration(KXCornerTopLeft).shape(), KXCornerShape(KXCornerShapeRound));
}

// Adds the complete editor and records each decoration together with the part it was sent for. The
// editor has its own border widget besides the inherited one, so controls must be looked up below
// `decorationEditor` and not through the base fixture's accessors.
class DecorationEditor : public DecorationWidgets
{
protected:
    void SetUp() override
    {
        DecorationWidgets::SetUp();
        decorationEditor.reset(new KXAreaDecorationEditor(nullptr));
        QObject::connect(decorationEditor.get(), &KXAreaDecorationEditor::decorationChanged,
                         [this](const KXAreaDecoration& decoration, const KXAreaDecorationPart& part) {
                             emitted << std::pair{decoration, part};
                         });
    }
    void TearDown() override
    {
        decorationEditor.reset();
        DecorationWidgets::TearDown();
    }

    // A decoration with all parts set to values that can be recognised later: gap half the width,
    // shadow intensity 66 and round corners of 20. Two of them with different widths differ in the
    // border alone.
    KXAreaDecoration decoration(double width, double alpha = 1.0) const
    {
        KXShadowConfig shadow;
        shadow.setEnabled(true);
        shadow.setIntensityInPercent(66);
        return KXAreaDecoration(border(true, width), shadow, alpha, false, corners(20, 20));
    }

    std::unique_ptr<KXAreaDecorationEditor> decorationEditor;
    QList<std::pair<KXAreaDecoration, KXAreaDecorationPart>> emitted;
};

TEST_F(DecorationEditor, ShowingASelectionEmitsNothingAndAUserChangeNamesItsPart)
{
    decorationEditor->setDecorations({decoration(20), decoration(30)});
    decorationEditor->setDecorations({});
    decorationEditor->setDecorations({decoration(20), decoration(30)});
    EXPECT_TRUE(emitted.isEmpty());
    // Moves the position from inside to index 1, outside. The areas agree on the position but not
    // on the width, so the signal must carry a definite position beside an unsettled width.
    child<QComboBox>(decorationEditor.get(), "borderPositionComboBox")->setCurrentIndex(1);
    ASSERT_EQ(emitted.size(), 1);
    EXPECT_EQ(emitted.first().second, KXAreaDecorationPart(KXAreaDecorationPart::Border));
    // The differing widths travel as the marker; every part comes along.
    EXPECT_FALSE(emitted.first().first.borderConfig().nominalWidth().isValid());
    EXPECT_EQ(emitted.first().first.borderConfig().borderPosition(), KXBorderPositionOutside);
    EXPECT_EQ(emitted.first().first.shadowConfig().intensityInPercent(), 66);
    EXPECT_EQ(emitted.first().first.cornersConfiguration(), corners(20, 20));

    // Four steps of five percent give an alpha of 1 - 4 * 0.05 = 0.8. The part now names
    // transparency, not the border changed before.
    child<QSlider>(decorationEditor.get(), "alphaSlider")->setValue(4);
    ASSERT_EQ(emitted.size(), 2);
    EXPECT_EQ(emitted.last().second, KXAreaDecorationPart(KXAreaDecorationPart::Transparency));
    EXPECT_DOUBLE_EQ(emitted.last().first.alpha(), 0.8);
}

// The host applies the part the user changed to every shown area; what
// the areas differ in stays each area's own.
TEST_F(DecorationEditor, AColourChosenForTwoAreasKeepsEachAreasWidth)
{
    KXAreaAbstract* narrow = area(left, {100, 100, 200, 200});
    KXAreaAbstract* wide = area(left, {400, 100, 200, 200});
    narrow->setDecoration(decoration(2));
    wide->setDecoration(decoration(3));
    // Plays the host: appliedTo() merges the named part into each area's present decoration.
    // Calling setDecoration() with the emitted value directly would put the mixed-width marker
    // into both areas.
    QObject::connect(decorationEditor.get(), &KXAreaDecorationEditor::decorationChanged,
                     [narrow, wide](const KXAreaDecoration& decoration, const KXAreaDecorationPart& part) {
                         for (KXAreaAbstract* shown : {narrow, wide})
                             shown->setDecoration(decoration.appliedTo(shown->decoration(), part));
                     });
    decorationEditor->setDecorations({narrow->decoration(), wide->decoration()});
    child<KXColorSelectionButton>(decorationEditor.get(), "borderColorSelectionButton")->chooseColor(Qt::darkGreen);
    ASSERT_EQ(emitted.size(), 1);
    // The gap is checked as well because it also differs, 1 against 1.5, and must survive the
    // colour change in the same way as the width.
    for (const auto& [shown, width] : {std::pair{narrow, 2.0}, std::pair{wide, 3.0}}) {
        EXPECT_EQ(shown->decoration().borderConfig().nominalWidth(), KXDistance(width));
        EXPECT_EQ(shown->decoration().borderConfig().gap(), KXDistance(width / 2));
        EXPECT_EQ(shown->decoration().borderConfig().color(), QColor(Qt::darkGreen));
    }
}

// Before any abilities are known, transparency is inactive and the border is active. Each call
// then replaces the former state instead of adding to it: transparency alone switches the other
// three off, and outline with shadow switches transparency off again.
TEST_F(DecorationEditor, TheTransparencyGroupWaitsForTheAbilities)
{
    const auto active = [this](int part) { return decorationEditor->editor(part)->group()->isActive(); };
    EXPECT_FALSE(active(KXAreaDecorationPart::Transparency));
    EXPECT_TRUE(active(KXAreaDecorationPart::Border));
    decorationEditor->enableTabsByAbilities(KXAreaDecorationPart::MayBeTransparent);
    EXPECT_TRUE(active(KXAreaDecorationPart::Transparency));
    EXPECT_FALSE(active(KXAreaDecorationPart::Border));
    EXPECT_FALSE(active(KXAreaDecorationPart::Shadow));
    EXPECT_FALSE(active(KXAreaDecorationPart::Corners));
    decorationEditor->enableTabsByAbilities(KXAreaDecorationPart::MayHaveOutline | KXAreaDecorationPart::MayCastShadow);
    EXPECT_FALSE(active(KXAreaDecorationPart::Transparency));
    EXPECT_TRUE(active(KXAreaDecorationPart::Border));
    EXPECT_TRUE(active(KXAreaDecorationPart::Shadow));
    EXPECT_TRUE(active(KXAreaDecorationPart::Corners));
}

TEST_F(DecorationEditor, LoadingAndResettingTheDefaultApplyEvenWhenNothingChanges)
{
    // Shows the factory values while no default is stored, so loading and resetting both yield
    // what is already visible. They must emit all the same, since the areas behind the editor may
    // still need the value applied.
    decorationEditor->setDecorations({KXModelBaseSettings::factoryAreaDecoration()});
    decorationEditor->forwardLoadPreferences(KXAreaDecorationPart::Border);
    decorationEditor->forwardPreferencesToFactoryDefaults(KXAreaDecorationPart::Corners);
    ASSERT_EQ(emitted.size(), 2);
    EXPECT_EQ(emitted.at(0).second, KXAreaDecorationPart(KXAreaDecorationPart::Border));
    EXPECT_EQ(emitted.at(1).second, KXAreaDecorationPart(KXAreaDecorationPart::Corners));
    // Saving stores without applying.
    decorationEditor->forwardSavePreferences(KXAreaDecorationPart::Border);
    EXPECT_EQ(emitted.size(), 2);
}

TEST_F(DecorationEditor, LoadingSeveralPartsLoadsEachWithOneEmission)
{
    // Widths and gaps in whole tenths of a millimetre, as the boxes show them.
    KXModelBaseSettings::instance()->replaceDefaultAreaDecoration(decoration(56, 0.5), KXAreaDecorationPart::All);
    decorationEditor->setDecorations({KXModelBaseSettings::factoryAreaDecoration()});
    decorationEditor->forwardLoadPreferences(KXAreaDecorationPart::Border | KXAreaDecorationPart::Shadow);
    ASSERT_EQ(emitted.size(), 1);
    // Border is 1 and shadow 2, so loading both arrives as one signal with the combined part 3.
    // The alpha stays at the shown 1.0 although 0.5 is stored, because transparency was not asked
    // for.
    EXPECT_EQ(emitted.first().second.value(), 3);
    EXPECT_EQ(emitted.first().first.borderConfig(), decoration(56).borderConfig());
    EXPECT_EQ(emitted.first().first.shadowConfig(), decoration(56).shadowConfig());
    // The parts not asked for stay as shown.
    EXPECT_DOUBLE_EQ(emitted.first().first.alpha(), 1.0);
}

TEST_F(DecorationEditor, AResetDefaultLoadsTheFactoryValueLater)
{
    decorationEditor->setDecorations({decoration(80)});
    decorationEditor->forwardSavePreferences(KXAreaDecorationPart::Border);
    EXPECT_EQ(KXModelBaseSettings::instance()->defaultAreaDecoration().borderConfig(), decoration(80).borderConfig());
    decorationEditor->forwardPreferencesToFactoryDefaults(KXAreaDecorationPart::Border);
    // Shows 80 again so that the load has something to replace. The list is cleared afterwards
    // because the reset above emitted as well, and just the load is to be counted.
    decorationEditor->setDecorations({decoration(80)});
    emitted.clear();
    decorationEditor->forwardLoadPreferences(KXAreaDecorationPart::Border);
    ASSERT_EQ(emitted.size(), 1);
    EXPECT_EQ(emitted.first().first.borderConfig(), KXModelBaseSettings::factoryBorderConfig());
}

TEST_F(DecorationEditor, ApplyingToOtherObjectsAsksTheHostWithTheShownDecoration)
{
    QList<KXAreaDecorationPart> asked;
    QObject::connect(decorationEditor.get(), &KXAreaDecorationEditor::changeInOtherTargets,
                     [&asked](const KXAreaDecoration& decoration, const KXAreaDecorationPart& part) {
                         // This check runs only when the signal arrives; the comparison of `asked`
                         // below makes sure that it did. The menu belongs to the shadow, yet the
                         // whole shown decoration travels along, which is why the border's width
                         // of 35 can be found in it.
                         EXPECT_EQ(decoration.borderConfig().nominalWidth(), KXDistance(35));
                         asked << part;
                     });
    decorationEditor->setDecorations({decoration(35)});
    auto* shadowWidget = decorationEditor->shadowWidget();
    child<QPushButton>(shadowWidget, "applyToOtherTargetsButton")->menu()->actions().first()->trigger();
    EXPECT_EQ(asked, QList<KXAreaDecorationPart>{KXAreaDecorationPart::Shadow});
    // The request goes to the host alone. An ordinary decorationChanged signal here would also
    // change the areas being shown.
    EXPECT_TRUE(emitted.isEmpty());
}

TEST_F(DecorationEditor, RestoringAFactoryDefaultShowsItWithoutStoringOrEmitting)
{
    decorationEditor->setDecorations({decoration(80)});
    // Unlike forwardPreferencesToFactoryDefaults(), this call merely fills the controls: it sends
    // no signal and leaves the settings alone. The spot colour part is accepted too and is just as
    // silent.
    decorationEditor->userWantsToRestoreFactoryDefaults(KXAreaDecorationPart::Border);
    EXPECT_EQ(decorationEditor->currentBorderConfig(), KXModelBaseSettings::factoryBorderConfig());
    decorationEditor->userWantsToRestoreFactoryDefaults(KXAreaDecorationPart::SpotColor);
    EXPECT_TRUE(emitted.isEmpty());
    // SetUp() removed the entry, so finding it here would mean that one of the calls above had
    // stored something.
    EXPECT_FALSE(KXModelBaseSettings::instance()->doesEntryExist(QStringLiteral("defaultAreaDecoration")));
}

TEST_F(DecorationEditor, TheSpotColourFollowsTheCurrentDoublePage)
{
    product->setSpotColor(KXSpotColor(1));
    scene->setSpotColorAllowed(true);
    auto* button = child<KXSpotColorActivationButton>(decorationEditor.get(), "spotColorToolButton");
    EXPECT_TRUE(button->isHidden());
    // Without a double page the button stays hidden, although the fixture's product and scene
    // already allow spot colour. After the user's change the editor looks at the current double
    // page again and shows it.
    decorationEditor->sceneChanged(nullptr);
    EXPECT_TRUE(button->isHidden());
    decorationEditor->spotColorChangedByUser();
    EXPECT_FALSE(button->isHidden());
    int triggered = 0;
    QObject::connect(decorationEditor.get(), &KXAreaDecorationEditor::spotColorTriggered, [&triggered] { ++triggered; });
    // Emits the inner widget's signal by hand to check that the editor passes it on exactly once.
    emit decorationEditor->borderWidget()->spotColorTriggered();
    EXPECT_EQ(triggered, 1);
}

// The skin's style sheet gives the rows their icon colour; a skin change
// redraws the symbol a row shows: all four corners while linked, else its own.
TEST_F(Corners, TheSkinColoursTheIconsAndASkinChangeKeepsTheRowsSymbol)
{
    widget->setCorners({corners(30, 30)});
    KXCornerConfigurationEditorWidget* topLeft = widget->cornerWidget(KXCornerTopLeft);
    // This colour comes from the style sheet and not from a call in the test, so the check fails
    // if the sheet no longer reaches the rows.
    EXPECT_EQ(topLeft->cornerIconColor(), QColor(QStringLiteral("#4a5a6a")));
    ASSERT_TRUE(topLeft->showsAllCornersSymbol());
    emit KXCSSSkinManager::instance()->skinChanged();
    EXPECT_TRUE(topLeft->showsAllCornersSymbol());
    // Unlinking lies between the two skin changes, so the same redraw is checked in both states:
    // the first must keep the symbol for all corners, and the second must not bring it back.
    widget->lock()->click();
    emit KXCSSSkinManager::instance()->skinChanged();
    EXPECT_FALSE(topLeft->showsAllCornersSymbol());
    EXPECT_EQ(emitted, 0);
}
