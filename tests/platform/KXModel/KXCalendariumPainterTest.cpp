/*
 * Checks the month title as text in two languages, then by comparing pixels. Two months of equal
 * shape are painted into equal images, the differing pixels are counted, and those beyond the
 * border given by the first day's cell are counted separately. There must be differences, but none
 * beyond that border.
 */
#include "KXCalendariumMonthPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
// Leaves a margin of 10 pixels on each side of the 580 × 500 image: 10 + 560 + 10 and 10 + 480 +
// 10.
const QRectF AREA(10, 10, 560, 480);

KXCalendariumAppearance appearanceOfKind(int type)
{
    KXCalendariumAppearance appearance;
    appearance.setType(type);
    return appearance;
}

QImage painted(const KXCalendariumAppearance& appearance, const QDate& month)
{
    QImage image(580, 500, QImage::Format_ARGB32);
    // A new QImage has undefined contents; without the fill, untouched pixels could differ between
    // two paintings.
    image.fill(Qt::white);
    QPainter painter(&image);
    KXCalendariumMonthPainter::paint(painter, appearance, month, false, AREA);
    return image;
}
} // namespace

TEST(CalendariumMonthPainter, TheTitleNamesMonthAndYearInTheCalendarsLanguage)
{
    // The 17th gives the same kind of title as a first of the month.
    EXPECT_EQ(KXCalendariumMonthPainter::monthTitle(QDate(2027, 1, 17), QStringLiteral("de")), QStringLiteral("Januar 2027"));
    EXPECT_EQ(KXCalendariumMonthPainter::monthTitle(QDate(2026, 3, 1), QStringLiteral("de")), QStringLiteral("März 2026"));
    EXPECT_EQ(KXCalendariumMonthPainter::monthTitle(QDate(2026, 3, 1), QStringLiteral("en")), QStringLiteral("March 2026"));
}

// Months of the same shape (same first weekday, same length) differ in the
// drawing only by their title, which stands before the first day: above
// the grid, left of the line.
struct TitleCase
{
    const char* name;
    int kind;
    // Has to start on a Sunday and have 31 days like January 2023, otherwise shifted day numbers
    // would count as differences.
    QDate other;
};

class CalendariumTitle : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(CalendariumTitle, IsAllThatTellsTwoMonthsOfTheSameShapeApart)
{
    const KXCalendariumAppearance appearance = appearanceOfKind(GetParam().kind);
    const QDate january(2023, 1, 1);
    const QImage a = painted(appearance, january);
    const QImage b = painted(appearance, GetParam().other);
    const QRectF firstDay = KXCalendariumMonthPainter::dayCell(appearance, january, january, false, AREA);
    // An empty cell would give no usable border for the loop below.
    ASSERT_FALSE(firstDay.isEmpty());
    const bool grid = appearance.hasColumnHeaders();
    int differing = 0;
    int outsideTheTitle = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++differing;
            // With column headers the border lies one cell height above the first day, which keeps
            // the header row out of the title's space. For a cell with top 130 and height 60,
            // differences from y = 70 downwards count as outside. Without headers it is the left
            // edge of the first day.
            if (grid ? y >= firstDay.top() - firstDay.height() : x >= firstDay.left())
                ++outsideTheTitle;
        }
    }
    // Makes sure the title is drawn at all; two images without one would be equal and pass the
    // second check.
    EXPECT_GT(differing, 20);
    EXPECT_EQ(outsideTheTitle, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CalendariumTitle,
    ::testing::Values(
        TitleCase{"GridOtherMonth", KXCalendariumAppearanceMonthGrid | KXCalendariumAppearanceColumnHeaders,
                  QDate(2023, 10, 1)},
        TitleCase{"GridOtherYear", KXCalendariumAppearanceMonthGrid | KXCalendariumAppearanceColumnHeaders,
                  QDate(2017, 1, 1)},
        TitleCase{"LineOtherMonth", KXCalendariumAppearanceMonthLine, QDate(2023, 10, 1)},
        TitleCase{"LineOtherYear", KXCalendariumAppearanceMonthLine, QDate(2017, 1, 1)}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });
