/*
 * Tests the small controls around the calendar design list: the filter for kinds of designs, the
 * page control with zoom and view switch, and the check button made of caption and bar. The tests
 * set a control from code or click one of its parts, then compare its state with the signals
 * counted by a QSignalSpy and, for filter and check button, with the usage log. Changes from code
 * and steps by the user are kept apart, since only the latter should be announced by the zoom.
 */
#include "KXCalendarCheckButton.h"
#include "KXCalendarPageControl.h"
#include "KXCalendarTypeWidget.h"
#include "KXCalendarUsageLog.h"
#include "KXCheckBox.h"
#include "KXLabel.h"
#include "KXZoomSlider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

// The first two flags are the boxes as set, the last two what the widget reports as passing.
struct TypeCase {
    const char* name;
    bool design;
    bool creative;
    bool designPasses;
    bool creativePasses;
};

class CalendarTypeFilter : public ::testing::TestWithParam<TypeCase>
{
};

// With no box checked both kinds of designs pass.
TEST_P(CalendarTypeFilter, CheckedBoxesChooseTheKinds)
{
    KXCalendarTypeWidget widget;
    widget.setDesignChecked(GetParam().design);
    widget.setCreativeChecked(GetParam().creative);
    // designChecked() reports whether the kind passes, not the state of its box: with both boxes
    // empty it returns true, just as with both checked.
    EXPECT_EQ(widget.designChecked(), GetParam().designPasses);
    EXPECT_EQ(widget.creativeChecked(), GetParam().creativePasses);
}

INSTANTIATE_TEST_SUITE_P(Boxes, CalendarTypeFilter,
                         ::testing::Values(TypeCase{"None", false, false, true, true},
                                           TypeCase{"Design", true, false, true, false},
                                           TypeCase{"Creative", false, true, false, true},
                                           TypeCase{"Both", true, true, true, true}),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return info.param.name; });

TEST(CalendarTypeWidget, LabelClickTogglesItsBoxAndIsLoggedLikeTheBox)
{
    KXCalendarTypeWidget widget;
    widget.show();
    KXCalendarUsageLog log;
    QSignalSpy changes(&widget, &KXCalendarTypeWidget::onTypeChanged);
    QTest::mouseClick(widget.designLabel(), Qt::LeftButton);
    EXPECT_TRUE(widget.designBox()->isChecked());
    QTest::mouseClick(widget.creativeLabel(), Qt::LeftButton);
    QTest::mouseClick(widget.creativeLabel(), Qt::LeftButton);
    EXPECT_FALSE(widget.creativeBox()->isChecked());
    // One click on the design label and two on the creative one make three signals, so a label
    // click must not be announced a second time by its box.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(log.lines(), QStringList({"CalenderDesignDialog ACTION:changeFilter NAME:design VALUE:set",
                                        "CalenderDesignDialog ACTION:changeFilter NAME:creative VALUE:set",
                                        "CalenderDesignDialog ACTION:changeFilter NAME:creative VALUE:unset"}));
}

TEST(CalendarTypeWidget, CountsAreShownInBothLabels)
{
    KXCalendarTypeWidget widget;
    widget.setCreativeCalenderCount(3);
    widget.setDesignCalenderCount(5);
    EXPECT_EQ(widget.designLabel()->text(), QStringLiteral("Designkalender (5)"));
    EXPECT_EQ(widget.creativeLabel()->text(), QStringLiteral("Frei gestaltbare Kalender (3)"));
}

TEST(CalendarPageControl, ChangingTheSliderValueOnlyEmitsNothing)
{
    KXCalendarPageControl control;
    QSignalSpy zoom(&control, &KXCalendarPageControl::onZoomValueChanged);
    // Setting the value from code stays silent; otherwise a list that adjusts the slider to its
    // own columns would trigger itself again.
    control.pleaseChangeZoomSliderValueOnly(3);
    EXPECT_EQ(control.zoomValue(), 3);
    EXPECT_EQ(zoom.count(), 0);
    // A user's step does announce itself: more columns, with inverted controls.
    control.zoomSlider()->zoomOut();
    ASSERT_EQ(zoom.count(), 1);
    // The value counts columns, so zooming out raises it from 3 to 4.
    EXPECT_EQ(zoom.first().first().toInt(), 4);
}

TEST(CalendarPageControl, ZoomOutStopsWhenMoreColumnsDoNotFit)
{
    KXCalendarPageControl control;
    control.setCanDecreaseZoom(false);
    control.zoomSlider()->zoomOut();
    // A new control starts at 5 columns and the blocked step leaves it there. Only this direction
    // is blocked, as the step to 4 below shows.
    EXPECT_EQ(control.zoomValue(), 5);
    EXPECT_FALSE(control.zoomSlider()->zoomOutButton()->isEnabled());
    control.zoomSlider()->zoomIn();
    EXPECT_EQ(control.zoomValue(), 4);
}

TEST(CalendarPageControl, DetailClickFlipsTheViewAndClearContentEmptiesIt)
{
    KXCalendarPageControl control;
    control.setDetailState(KXCalendarDetailButton::Table);
    QSignalSpy clicks(&control, &KXCalendarPageControl::onDetailClick);
    control.onDetailButtonClick();
    EXPECT_EQ(control.detailState(), KXCalendarDetailButton::Detail);
    // The tool tip names the view a click leads to, not the one being shown.
    EXPECT_EQ(control.detailButton()->toolTip(), QStringLiteral("Zur Tabellenansicht"));
    control.onDetailButtonClick();
    EXPECT_EQ(control.detailState(), KXCalendarDetailButton::Table);
    EXPECT_EQ(control.detailButton()->toolTip(), QStringLiteral("Zur Detailansicht"));
    EXPECT_EQ(clicks.count(), 2);

    // One widget is in the layout and one is merely a child of the content, so emptying the layout
    // alone would not be enough.
    auto* layout = new QHBoxLayout(control.content());
    layout->addWidget(new QWidget(control.content()));
    new QWidget(control.content());
    control.clearContent();
    // Checked without an event loop in between, so the children have to be deleted directly and
    // not through deleteLater(). The layout must go too, because a QWidget does not accept a new
    // one while it still has another.
    EXPECT_TRUE(control.content()->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(control.content()->layout(), nullptr);
}

TEST(CalendarCheckButton, SecondClickRestoresTheTransparentBar)
{
    KXCalendarCheckButton button(nullptr, QStringLiteral("Liste"));
    KXCalendarUsageLog log;
    QSignalSpy changed(&button, &KXCalendarCheckButton::onChanged);
    // Caption and bar act as one button: the first click on the caption sets the state and the
    // second, on the bar, takes it back.
    button.captionButton()->click();
    EXPECT_TRUE(button.checked());
    EXPECT_TRUE(button.barButton()->styleSheet().startsWith(QStringLiteral("background:#ffb06060;")));
    button.barButton()->click();
    EXPECT_FALSE(button.checked());
    EXPECT_EQ(button.barButton()->styleSheet(),
              QStringLiteral("background:transparent;border: 0px;color: white;margin-left: 2px; margin-right: 2px;"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(log.lines(), QStringList({"CalenderDesignDialog ACTION:clicked NAME:Liste  VALUE:1",
                                        "CalenderDesignDialog ACTION:clicked NAME:Liste  VALUE:0"}));
}
