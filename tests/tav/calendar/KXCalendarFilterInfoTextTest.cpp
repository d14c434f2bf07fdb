/*
 * Checks the header row above a section of the calendar design dialog: its title, its help button
 * with the pop-up, the optional count beside the title and the dividing line. The parameterised
 * test runs one header of each listed type through showing and clicking, and compares the usage
 * log after each of the two actions. The remaining tests build a header inside a plain parent
 * widget and look up its children by type, object name or property. Tests that depend on
 * visibility or position show the parent first, because a child is not visible before its parent
 * is.
 */
#include "KXCalendarFilterInfoText.h"
#include "KXCalendarUsageLog.h"
#include "KXHelpButton.h"

#include <QFrame>
#include <QApplication>
#include <QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
// The search goes through all levels below the header and gives null when there is no button, so a
// caller has to be sure that its header has one.
KXHelpButton* helpButtonOf(KXCalendarFilterInfoText* header)
{
    return header->findChild<KXHelpButton*>();
}
} // namespace

struct HeaderCase {
    KXCalendarFilterInfoText::InfoType type;
    const char* title;
    const char* popUpLine;
};

class FilterHeader : public ::testing::TestWithParam<HeaderCase>
{
};

// Showing a header and opening its pop-up are usage lines; the colour
// pop-up keeps no name and writes a fixed line.
TEST_P(FilterHeader, ShowingAndOpeningThePopUpAreLogged)
{
    QWidget section;
    // The header is made with new and belongs to the section, which deletes it at the end of the
    // test.
    auto* header = new KXCalendarFilterInfoText(&section, GetParam().type);
    // The log starts after the header is built and before the section is shown, so the single line
    // expected next has to come from showing.
    KXCalendarUsageLog log;
    section.show();
    EXPECT_EQ(log.lines(), QStringList(QStringLiteral("CalenderDesignDialog ACTION:createPopUpInfo VALUE:%1 NAME:%2")
                                           .arg(int(GetParam().type))
                                           .arg(GetParam().title)));
    // Without clearing, the line from showing would still stand before the one from the click, and
    // the comparison with a one-line list would fail.
    log.clear();
    KXHelpButton* help = helpButtonOf(header);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->helpId(), QStringLiteral("calendardesignselectiondialog"));
    EXPECT_EQ(help->popUpAnchor(), 8);
    EXPECT_EQ(help->boundingWidgetForPopUp(), &section);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(help->isPopUpVisible());
    EXPECT_EQ(log.lines(), QStringList(QString::fromUtf8(GetParam().popUpLine)));
    help->hidePopUp();
}

INSTANTIATE_TEST_SUITE_P(
    Sections, FilterHeader,
    ::testing::Values(
        HeaderCase{KXCalendarFilterInfoText::Type, "Designs", "CalenderDesignDialog ACTION:showPopUpInfo NAME:Designs"},
        HeaderCase{KXCalendarFilterInfoText::Calendarium, "Kalendarium",
                   "CalenderDesignDialog ACTION:showPopUpInfo NAME:Kalendarium"},
        HeaderCase{KXCalendarFilterInfoText::StartDate, "Feiertage & Startdatum",
                   "CalenderDesignDialog ACTION:showPopUpInfo NAME:Feiertage & Startdatum"},
        HeaderCase{KXCalendarFilterInfoText::Color, "Farben", "CalenderDesignDialog ACTION:showPopUpInfo NAME:Farben"},
        HeaderCase{KXCalendarFilterInfoText::WoodenStrip, "Extras",
                   "CalenderDesignDialog ACTION:showPopUpInfo NAME:Extras"}));

TEST(FilterHeaderRow, OnlyTheDesignsHeaderTakesASubLabel)
{
    QWidget section;
    // These headers live on the stack and are declared after their parent. They are destroyed
    // first and leave its child list, so the section does not delete them a second time.
    KXCalendarFilterInfoText designs(&section, KXCalendarFilterInfoText::Type);
    KXCalendarFilterInfoText colors(&section, KXCalendarFilterInfoText::Color);
    designs.setSubLabelText(QStringLiteral("(8 verfügbar)"));
    colors.setSubLabelText(QStringLiteral("(8 verfügbar)"));
    ASSERT_NE(designs.subLabel(), nullptr);
    EXPECT_EQ(designs.subLabel()->text(), QStringLiteral("(8 verfügbar)"));
    EXPECT_EQ(colors.subLabel(), nullptr);
    for (QLabel* label : colors.findChildren<QLabel*>())
        EXPECT_NE(label->text(), QStringLiteral("(8 verfügbar)"));
}

// "Designs (8 verfügbar)": the count stands at least a blank's width after
// the title, as a word of the same line.
TEST(FilterHeaderRow, TheCountStandsASpaceAfterTheDesignsTitle)
{
    QWidget section;
    KXCalendarFilterInfoText designs(&section, KXCalendarFilterInfoText::Type);
    designs.setSubLabelText(QStringLiteral("(8 verfügbar)"));
    designs.resize(400, designs.sizeHint().height());
    section.show();
    // Lets pending layout and show events run, so that the labels have their final positions
    // before they are measured.
    QApplication::processEvents();
    QLabel* title = nullptr;
    for (QLabel* label : designs.findChildren<QLabel*>())
        if (label->objectName() == QStringLiteral("CalendarTemplate_InfoButtonText"))
            title = label;
    ASSERT_NE(title, nullptr);
    QLabel* count = designs.subLabel();
    // The end of the title is where its text starts, in header coordinates, plus the width of the
    // text itself, not the label's right edge. A text starting at 10 and 60 wide ends at 70; with
    // a blank 4 wide, the count has to start at 74 or later.
    const int titleEnd = title->mapTo(&designs, title->contentsRect().topLeft()).x()
        + title->fontMetrics().horizontalAdvance(title->text());
    const int countStart = count->mapTo(&designs, count->contentsRect().topLeft()).x();
    EXPECT_GE(countStart - titleEnd, count->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
}

TEST(FilterHeaderRow, HidingTheHelpButtonKeepsTitleAndLine)
{
    QWidget section;
    auto* header = new KXCalendarFilterInfoText(&section, KXCalendarFilterInfoText::Calendarium);
    section.show();
    emit header->setInfoButtonVisible(false);
    EXPECT_FALSE(helpButtonOf(header)->isVisible());
    auto* title = header->findChild<QLabel*>(QStringLiteral("CalendarTemplate_InfoButtonText"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), QStringLiteral("Kalendarium"));
    bool lineVisible = false;
    // QLabel is a QFrame too, so the shape has to be checked as well. Only direct children are
    // searched, which keeps frames inside nested widgets from passing as the header's line.
    for (QFrame* frame : header->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        lineVisible = lineVisible || (frame->frameShape() == QFrame::HLine && frame->isVisible());
    EXPECT_TRUE(lineVisible);
}

TEST(FilterHeaderRow, ComparisonRowsAlternateStartingOdd)
{
    QWidget section;
    KXCalendarFilterInfoText header(&section, KXCalendarFilterInfoText::Type);
    QStringList styles;
    // The pop-up's content can be searched without opening it. Other frames are skipped by their
    // style name, and the order found matters: the second list starts again at odd, so two odd
    // rows meet in the middle.
    for (QFrame* frame : helpButtonOf(&header)->contentWidget()->findChildren<QFrame*>()) {
        const QString style = frame->property("cssstyle").toString();
        if (style.startsWith(QStringLiteral("comparision_item_bg")))
            styles << style;
    }
    // Two lists of three rows each.
    EXPECT_EQ(styles, QStringList({"comparision_item_bg_odd", "comparision_item_bg_even", "comparision_item_bg_odd",
                                   "comparision_item_bg_odd", "comparision_item_bg_even", "comparision_item_bg_odd"}));
}
