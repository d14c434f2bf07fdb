/*
 * Checks the filter column beside the calendar designs through its own controls. One table sets
 * the spot colour, holiday, own-entry and layout filters, builds a design template for the row and
 * asks isOkay() whether that template gets through. The second table and the tests after it look
 * at the other direction: what the controls show and write to the usage log, when they ask for a
 * new selection and what a reset leaves standing. A test makes its own filter or layout widget, so
 * no checked box carries over from one case to the next.
 */
#include "KXCalendarColorSelectionWidget.h"
#include "KXCalendarDesignSelectionFilterWidget.h"
#include "KXCalendarFilterInfoText.h"
#include "KXCalendarLayout.h"
#include "KXCalendarUsageLog.h"
#include "KXCalendarWoodenStripeSelectionWidget.h"
#include "KXCalendariumContentConfigEditor.h"
#include "KXCalendariumFlow.h"
#include "KXCheckBox.h"
#include "KXConfiguredTemplate.h"
#include "KXToolButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
const int BLOCK = 0x01;
const int LIST = 0x02;
const int LINEAR = 0x04;
// Five bits, 0x01 to 0x10, so it also covers flows without a constant here, such as the 0x10 in
// the NoLayoutTakesEveryFlow row.
const int ALL_FLOWS = 0x1f;
const int METALLIC = 16;
const int SILVER = 2;

// The defaults give a valid block design with both abilities and spot colour 0. A row therefore
// lists values only up to the last one it cares about: Design{LIST | LINEAR} changes the flow
// alone.
struct Design {
    int flow = BLOCK;
    bool holidays = true;
    bool customEvents = true;
    int spotColor = 0;
    bool valid = true;
};

KXConfiguredTemplate designTemplate(const Design& design)
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(4);
    // An invalid design is one without a design element ID. The other properties are set
    // regardless, so the row for it can be refused for the missing ID alone.
    if (design.valid)
        made.setDesignElementID(KXDesignElementID(QStringLiteral("calendar-design")));
    made.setCalendariumFlow(KXCalendariumFlow(design.flow));
    made.setCalendarAbilities(design.holidays, design.customEvents);
    made.setSpotColor(KXSpotColor(design.spotColor));
    return KXConfiguredTemplate(made);
}
} // namespace

struct FilterCase {
    const char* name;
    // The filter's state.
    bool metallic;
    bool holidaysChecked;
    bool personalEntriesChecked;
    // Flow bits as in Design::flow; 0 stands for no layout button pressed, which lets any flow
    // through.
    int layoutButtons;
    Design design;
    bool passes;
};

class CalendarDesignFilter : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(CalendarDesignFilter, IsOkay)
{
    const FilterCase& c = GetParam();
    KXCalendarDesignSelectionFilterWidget filter;
    // The false values are set as well, so a row does not depend on the state in which a new
    // filter starts.
    filter.setSpotColorChecked(c.metallic);
    filter.contentConfigEditor()->holidayBox()->setChecked(c.holidaysChecked);
    filter.contentConfigEditor()->personalEntriesBox()->setChecked(c.personalEntriesChecked);
    filter.setFlows(KXCalendariumFlow(c.layoutButtons));
    EXPECT_EQ(filter.isOkay(designTemplate(c.design)), c.passes);
}

// Neighbouring rows differ in few inputs, so that a failure points at one filter. With the List
// button, 0x02, a design of flow 0x02 | 0x04 = 0x06 passes because it contains that bit, while
// 0x01 does not. A design without abilities passes while both boxes are clear; one checked box is
// enough to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Designs, CalendarDesignFilter,
    ::testing::Values(
        FilterCase{"MetallicTakesSpotColor16", true, false, false, 0, Design{BLOCK, true, true, METALLIC}, true},
        FilterCase{"MetallicRefusesOtherSpotColors", true, false, false, 0, Design{BLOCK, true, true, SILVER}, false},
        FilterCase{"MetallicRefusesNoSpotColor", true, false, false, 0, Design{BLOCK, true, true, 0}, false},
        FilterCase{"WithoutMetallicAnySpotColor", false, false, false, 0, Design{BLOCK, true, true, SILVER}, true},
        FilterCase{"NoAbilitiesNoBoxes", false, false, false, 0, Design{BLOCK, false, false}, true},
        FilterCase{"NoAbilitiesHolidaysChecked", false, true, false, 0, Design{BLOCK, false, false}, false},
        FilterCase{"NoAbilitiesPersonalEntriesChecked", false, false, true, 0, Design{BLOCK, false, false}, false},
        FilterCase{"AbilitiesBothChecked", false, true, true, 0, Design{BLOCK, true, true}, true},
        FilterCase{"OnlyListTakesListAndLinear", false, false, false, LIST, Design{LIST | LINEAR}, true},
        FilterCase{"OnlyListRefusesBlock", false, false, false, LIST, Design{BLOCK}, false},
        FilterCase{"AllLayoutsTakeEveryFlow", false, false, false, ALL_FLOWS, Design{BLOCK}, true},
        FilterCase{"NoLayoutTakesEveryFlow", false, false, false, 0, Design{0x10}, true},
        FilterCase{"InvalidTemplateNeverPasses", false, false, false, 0, Design{BLOCK, true, true, 0, false}, false}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

struct TypeCheckCase {
    const char* name;
    // A plain number that the test casts to the widget's enum, so a row can also pass 7, for which
    // neither box is checked and "null" is logged.
    int type;
    bool creativeBox;
    bool designBox;
    const char* value;
};

class CalendarTypePreselection : public ::testing::TestWithParam<TypeCheckCase>
{
};

TEST_P(CalendarTypePreselection, ChecksTheTypeAndLogsIt)
{
    KXCalendarDesignSelectionFilterWidget filter;
    KXCalendarUsageLog log;
    filter.checkCalendarType(KXCalendarTypeWidget::Type(GetParam().type));
    EXPECT_EQ(filter.typeSelection()->creativeBox()->isChecked(), GetParam().creativeBox);
    EXPECT_EQ(filter.typeSelection()->designBox()->isChecked(), GetParam().designBox);
    // The line is compared as a whole, so its spelling and the two blanks before VALUE count too.
    // last() looks at the newest line, whatever was logged before it.
    EXPECT_EQ(log.last(),
              QStringLiteral("CalenderDesignDialog ACTION:show NAME:calenderType  VALUE:%1").arg(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Types, CalendarTypePreselection,
                         ::testing::Values(TypeCheckCase{"Creative", 1, true, false, "creative"},
                                           TypeCheckCase{"Design", 2, false, true, "design"},
                                           TypeCheckCase{"Other", 7, false, false, "null"}),
                         [](const ::testing::TestParamInfo<TypeCheckCase>& info) { return info.param.name; });

TEST(CalendarDesignFilterColumn, ExamplesCountShowsTheSumBesideDesigns)
{
    KXCalendarDesignSelectionFilterWidget filter;
    filter.setExamplesCount(3, 5);
    // The header carries the sum, 3 + 5 = 8, while the two type labels keep their own counts.
    EXPECT_EQ(filter.typeSectionHeader()->subLabel()->text(), QStringLiteral("(8 verfügbar)"));
    EXPECT_EQ(filter.typeSelection()->creativeCalendarText(), QStringLiteral("Frei gestaltbare Kalender (3)"));
    EXPECT_EQ(filter.typeSelection()->designCalendarText(), QStringLiteral("Designkalender (5)"));
}

TEST(CalendarDesignFilterColumn, ResetClearsFiltersAndKeepsTheWoodenStripOnlyWhenAsked)
{
    KXCalendarDesignSelectionFilterWidget filter;
    // Run before both resets: the first one clears the filters, and the second has to start from
    // the same full state to show what its argument changes.
    const auto setAll = [&filter] {
        filter.typeSelection()->setDesignChecked(true);
        filter.setFlows(KXCalendariumFlow(LIST));
        filter.contentConfigEditor()->holidayBox()->setChecked(true);
        filter.setSpotColorChecked(true);
        filter.setShowWoodenStripOption(true);
    };
    setAll();
    // The argument decides about the wooden strip alone: true leaves it selected, false clears it
    // along with the rest.
    filter.resetButtons(true);
    EXPECT_FALSE(filter.typeSelection()->designBox()->isChecked());
    EXPECT_TRUE(filter.layoutSelection()->ignoreFlow());
    EXPECT_FALSE(filter.contentConfigEditor()->holidayChecked());
    EXPECT_FALSE(filter.spotColorChecked());
    EXPECT_TRUE(filter.isWoodenStripSelected());

    setAll();
    filter.resetButtons(false);
    EXPECT_FALSE(filter.isWoodenStripSelected());
}

TEST(CalendarDesignFilterColumn, EveryFilterControlAsksForANewSelection)
{
    KXCalendarDesignSelectionFilterWidget filter;
    QSignalSpy updates(&filter, &KXCalendarDesignSelectionFilterWidget::updateSelection);
    filter.typeSelection()->creativeBox()->click();
    filter.layoutSelection()->buttons().at(1)->click();
    filter.contentConfigEditor()->personalEntriesBox()->click();
    filter.colorSelection()->metallicBox()->click();
    // Set by a call and not by a click, yet it has to send the signal like the four clicks before
    // it, which makes five.
    filter.colorSelection()->setDefaultColorButton();
    EXPECT_EQ(updates.count(), 5);
}

TEST(CalendarDesignFilterColumn, WoodenStripSectionFollowsTheProduct)
{
    KXCalendarDesignSelectionFilterWidget filter;
    // isVisible() is false for a child of a hidden window, so the section's visibility can be
    // tested only once the filter is shown.
    filter.show();
    QSignalSpy shown(&filter, &KXCalendarDesignSelectionFilterWidget::updateShowWoodenStrip);
    QWidget* section = filter.woodenStripSelection()->parentWidget();
    filter.setShowWoodenStripOption(false);
    EXPECT_FALSE(section->isVisible());
    EXPECT_FALSE(filter.isWoodenStripSelected());
    filter.setShowWoodenStripOption(true);
    EXPECT_TRUE(section->isVisible());
    EXPECT_TRUE(filter.isWoodenStripSelected());
    filter.setWoodenStripPriceText(QStringLiteral("<p>4,99 €*</p>"));
    EXPECT_EQ(filter.woodenStripSelection()->priceText(), QStringLiteral("<p>4,99 €*</p>"));
    // Both switches of the option together send one signal, and it carries true; switching the
    // option off sends none. The assertion also keeps last() from being called on an empty list.
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.last().first().toBool());
}

TEST(CalendarLayoutButtons, ClicksAreLoggedByButtonName)
{
    KXCalendarLayout layout;
    KXCalendarUsageLog log;
    // The buttons toggle: the first click logs "set", the second "unset". Comparing the complete
    // list also catches a line too many.
    layout.buttons().at(1)->click();
    layout.buttons().at(1)->click();
    EXPECT_EQ(log.lines(), QStringList({"CalenderDesignDialog ACTION:changeFilter NAME:Liste VALUE:set",
                                        "CalenderDesignDialog ACTION:changeFilter NAME:Liste VALUE:unset"}));
}
