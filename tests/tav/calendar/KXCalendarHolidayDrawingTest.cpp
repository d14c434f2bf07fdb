/*
 * Paints a month grid into an image and counts coloured pixels in the cells of single days, to
 * check how holidays and the user's own entries are drawn. Each test builds a calendar with one
 * grid, sets month, holiday configuration and colour scheme, and paints it through
 * KXCalendariumPainter. The cell rectangles and colours are then asked from
 * KXCalendariumMonthPainter, so no positions or colour values are fixed here. Own entries go
 * through a shared registry, for which a calendar has to be made active first.
 */
#include "KXAreaCalendarium.h"
#include "KXCalendarEventRegistry.h"
#include "KXCalendarOwnEntries.h"
#include "KXCalendariumColorSchema.h"
#include "KXCalendariumMonthPainter.h"
#include "KXCalendariumPainter.h"
#include "KXModelCalendar.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The grid starts at 0, 0 and the images have exactly its size, so cell coordinates can be used
// directly as pixel coordinates.
const QRectF HOLIDAY_GRID(0, 0, 700, 640);

// Each channel may differ by up to 24, which lets slightly blended edge pixels count: for a red of
// 200, values from 176 to 224 match. Alpha is not compared.
bool closeTo(QRgb pixel, const QColor& colour)
{
    return qAbs(qRed(pixel) - colour.red()) <= 24 && qAbs(qGreen(pixel) - colour.green()) <= 24
           && qAbs(qBlue(pixel) - colour.blue()) <= 24;
}

int pixelsNear(const QImage& image, const QRectF& cell, const QColor& colour)
{
    int count = 0;
    // Rounds the cell outwards to whole pixels and cuts it to the image, since pixel() must not be
    // asked for a point outside. A cell entirely outside leaves an empty rectangle, the loops do
    // not run and the count is 0.
    const QRect inside = cell.toAlignedRect().intersected(image.rect());
    // bottom() and right() of a QRect are the last row and column inside it, hence the <= in both
    // loops.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += closeTo(image.pixel(x, y), colour) ? 1 : 0;
    }
    return count;
}
} // namespace

// A month grid of a calendar colours a holiday as its settings say: like a
// Sunday when the holidays are shown and the scheme colours them so.
struct HolidayColourCase
{
    const char* name;
    const char* province;
    int features;
    bool holidaysLikeSundays;
    QDate day;
    // True when the day has to appear in the accent colour and not at all in the plain one; false
    // means the reverse.
    bool accent;
};

class CalendarHolidayDrawing : public ::testing::TestWithParam<HolidayColourCase>
{
};

TEST_P(CalendarHolidayDrawing, TheDayTakesTheColourTheSettingsGiveIt)
{
    const HolidayColourCase& c = GetParam();
    auto calendar = std::make_unique<KXModelCalendar>();
    calendar->setStartDate(QDate(c.day.year(), 1, 1));
    calendar->setHolidayConfig(KXCalendariumHolidayConfig(QStringLiteral("de"), QString::fromUtf8(c.province), c.features));
    auto* grid = calendar->addScene()->addPage(8)->addArea<KXAreaCalendarium>(KXAreaTypeCalendarium);
    grid->setMonth(c.day);
    // This is a copy, so the new scheme takes effect only once the appearance is set on the grid
    // again.
    KXCalendariumAppearance appearance = grid->appearance();
    appearance.setColorSchema(KXCalendariumColorSchema(QStringLiteral("Klassisch"), false, c.holidaysLikeSundays).toString());
    grid->setAppearance(appearance);

    QImage image(HOLIDAY_GRID.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        KXCalendariumPainter::paint(painter, grid, HOLIDAY_GRID);
    }

    const QRectF cell = KXCalendariumMonthPainter::dayCell(grid->appearance(), c.day, c.day, false, HOLIDAY_GRID);
    const int accent = pixelsNear(image, cell, KXCalendariumMonthPainter::accentColor(QStringLiteral("Klassisch")));
    const int plain = pixelsNear(image, cell, KXCalendariumMonthPainter::plainDayColor());
    // One colour needs more than 10 pixels, so that a few stray matches do not pass, and the other
    // must be absent altogether.
    if (c.accent) {
        EXPECT_GT(accent, 10);
        EXPECT_EQ(plain, 0);
    } else {
        EXPECT_GT(plain, 10);
        EXPECT_EQ(accent, 0);
    }
}

// None of these days is a Sunday, so an accent colour has to come from the holiday itself. The two
// cases on 18 November 2026 differ only in the province: the day is a public holiday in Sachsen
// but not in Bayern.
INSTANTIATE_TEST_SUITE_P(
    Settings, CalendarHolidayDrawing,
    ::testing::Values(
        HolidayColourCase{"ChristmasLikeASunday", "Bayern", KXCalendariumFeatureHolidays, true, QDate(2026, 12, 25), true},
        HolidayColourCase{"SchemeKeepsHolidaysPlain", "Bayern", KXCalendariumFeatureHolidays, false,
                          QDate(2026, 12, 25), false},
        HolidayColourCase{"HolidaysNotShown", "Bayern", KXCalendariumFeatureCalendarWeeks, true, QDate(2026, 12, 26),
                          false},
        HolidayColourCase{"OrdinaryWeekday", "Bayern", KXCalendariumFeatureHolidays, true, QDate(2026, 12, 22), false},
        HolidayColourCase{"RepentanceDayInSachsen", "Sachsen", KXCalendariumFeatureHolidays, true, QDate(2026, 11, 18),
                          true},
        HolidayColourCase{"NoRepentanceDayInBayern", "Bayern", KXCalendariumFeatureHolidays, true, QDate(2026, 11, 18),
                          false}),
    [](const ::testing::TestParamInfo<HolidayColourCase>& info) { return std::string(info.param.name); });

// The user's own entries of a calendar are drawn on their days while the
// calendar's switch for them is on, and nowhere while it is off.
struct OwnEntryCase
{
    const char* name;
    int features;
    bool drawn;
};

class CalendarOwnEntryDrawing : public ::testing::TestWithParam<OwnEntryCase>
{
protected:
    // Runs even when an ASSERT leaves the test early, so the next test does not start with this
    // calendar still active.
    void TearDown() override { KXCalendarOwnEntries::makeActive(nullptr); }
};

TEST_P(CalendarOwnEntryDrawing, TheEntriesDaysAreMarkedOnlyWithTheSwitchOn)
{
    const QString projectId = QStringLiteral("eigene-eintraege-zeichnen");
    auto calendar = std::make_unique<KXModelCalendar>();
    calendar->setProjectId(projectId);
    calendar->setStartDate(QDate(2026, 1, 1));
    calendar->setHolidayConfig(KXCalendariumHolidayConfig(QStringLiteral("de"), QStringLiteral("Bayern"), GetParam().features));
    auto* grid = calendar->addScene()->addPage(8)->addArea<KXAreaCalendarium>(KXAreaTypeCalendarium);
    grid->setMonth(QDate(2026, 12, 1));
    KXCalendariumAppearance appearance = grid->appearance();
    // Holidays are not coloured like Sundays here. Otherwise 25 December would take the accent
    // colour in the OnWithHolidays case and break the check that it has none.
    appearance.setColorSchema(KXCalendariumColorSchema(QStringLiteral("Klassisch"), false, false).toString());
    grid->setAppearance(appearance);
    KXCalendarEventRegistry* registry = KXCalendarEventRegistry::instance();
    // addEvent() is given no calendar, so the one meant has to be active before the first entry is
    // added.
    KXCalendarOwnEntries::makeActive(calendar.get());
    ASSERT_TRUE(registry->addEvent(QDate(2026, 12, 24), QStringLiteral("Heiligabend")));
    ASSERT_TRUE(registry->addEvent(QDate(2026, 12, 7), QStringLiteral("Zahnarzt")));
    // Entries of another month are not this calendarium's.
    ASSERT_TRUE(registry->addEvent(QDate(2026, 11, 24), QStringLiteral("Elternabend")));

    QImage image(HOLIDAY_GRID.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        KXCalendariumPainter::paint(painter, grid, HOLIDAY_GRID);
    }

    const QColor accent = KXCalendariumMonthPainter::accentColor(QStringLiteral("Klassisch"));
    // Reads the image by reference, so it has to be called after painting.
    const auto accentIn = [&](int day) {
        const QDate date(2026, 12, day);
        return pixelsNear(image, KXCalendariumMonthPainter::dayCell(grid->appearance(), date, date, false, HOLIDAY_GRID),
                          accent);
    };
    // Both days are weekdays, a Monday and a Thursday, so the accent colour in their cells has to
    // come from the entry.
    for (int day : {7, 24}) {
        if (GetParam().drawn)
            EXPECT_GT(accentIn(day), 30) << day;
        else
            EXPECT_EQ(accentIn(day), 0) << day;
    }
    // Days next to the entries have to stay free of the accent colour. The 6th is left out of this
    // list; it is a Sunday.
    for (int day : {8, 23, 25})
        EXPECT_EQ(accentIn(day), 0) << day;
}

// The entries are added in the Off case too, so that case shows that the switch alone keeps
// existing entries from being drawn.
INSTANTIATE_TEST_SUITE_P(
    Switch, CalendarOwnEntryDrawing,
    ::testing::Values(OwnEntryCase{"On", KXCalendariumFeaturePersonalEntries, true},
                      OwnEntryCase{"OnWithHolidays", KXCalendariumFeaturePersonalEntries | KXCalendariumFeatureHolidays, true},
                      OwnEntryCase{"Off", KXCalendariumFeatureHolidays, false}),
    [](const ::testing::TestParamInfo<OwnEntryCase>& info) { return std::string(info.param.name); });
