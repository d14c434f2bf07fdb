// The example image of a calendar design: a real month with its holidays,
// the page's background and what surrounds it.
#include "KXCalendarExampleImage.h"
#include "KXCalendariumColorSchema.h"
#include "KXCalendariumFeatures.h"
#include "KXTemplateAreaDefinition.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Every thumbnail is asked for in this square, so a fraction of a page that fills it becomes
// pixels by doubling its percentage: 0.1 across is x = 20.
const QSize SIZE(200, 200);

// Builds a one-page template whose area rectangles are fractions of the page, not pixels. On a
// page of 200 by 200 the first area covers x 20 to 180 and y 10 to 90, and the second x 10 to 190
// and y 100 to 190. The tests pick their sample pixels from these numbers, so moving an area means
// choosing the pixels again.
KXTemplateList calendarPage()
{
    KXUnconfiguredTemplate page = KXUnconfiguredTemplate::create(4);
    page.setDesignElementID(KXDesignElementID(QStringLiteral("example")));
    page.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.1, 0.05, 0.8, 0.4)));
    page.addAreaDefinition(KXTemplateAreaDefinition(64, QRectF(0.05, 0.5, 0.9, 0.45)));
    return KXTemplateList{KXConfiguredTemplate(page)};
}

// January 2027: New Year's Day is a Friday.
KXCalendariumPreviewParameters january(int features, bool holidaysLikeSundays)
{
    KXCalendariumPreviewParameters parameters(
        KXCalendariumContentConfig(KXCalendariumHolidayConfig(QStringLiteral("de"), QString(), features),
                                   QDate(2027, 1, 1)));
    KXCalendariumAppearance appearance;
    // The appearance keeps its colour scheme as text, hence toString(). The last flag decides
    // whether holidays are coloured like Sundays.
    appearance.setColorSchema(KXCalendariumColorSchema(QStringLiteral("Blau"), false, holidaysLikeSundays).toString());
    parameters.setAppearance(appearance);
    return parameters;
}

// Draws the page for a square article with an empty surrounding callback, so two results can
// differ only through the parameters and the background. An invalid colour, the default, stands
// for no background of its own.
QImage render(const KXCalendariumPreviewParameters& parameters, const QColor& background = QColor())
{
    const KXCalendarExampleImage example(0, 0, false, {});
    const KXArticle square(2001, QStringLiteral("Kalender"), KXArticleClass(0x2), 1);
    return example.thumbnail(SIZE, calendarPage(), parameters, square, background, 4);
}

// One combination of feature bits and scheme flag, with the answer whether the picture must differ
// from one drawn without features.
struct HolidayCase
{
    int features;
    bool holidaysLikeSundays;
    bool marked;
};

class KXCalendarExampleHolidaysTest : public ::testing::TestWithParam<HolidayCase>
{
};

// Draws the same month twice with the same scheme, once with feature bits 0 and once with those of
// the case. Whatever differs between the two pictures therefore comes from the features.
TEST_P(KXCalendarExampleHolidaysTest, HolidaysAreMarkedAsFeaturesAndSchemeSay)
{
    const HolidayCase& expected = GetParam();
    const QImage plain = render(january(0, expected.holidaysLikeSundays));
    const QImage shown = render(january(expected.features, expected.holidaysLikeSundays));
    // Two null images compare equal, so without this check the cases that expect no mark would
    // pass even if nothing was drawn.
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(plain != shown, expected.marked);
}

// A public holiday shows only if the feature is on and the scheme colours holidays like Sundays;
// the first two cases differ in the scheme flag alone. New Year's Day 2027 falls on a Friday, so
// its colour is not already that of a Sunday. School holidays change nothing here, as the
// configuration names no province.
INSTANTIATE_TEST_SUITE_P(Features, KXCalendarExampleHolidaysTest,
                         ::testing::Values(HolidayCase{KXCalendariumFeatureHolidays, true, true},
                                           HolidayCase{KXCalendariumFeatureHolidays, false, false},
                                           HolidayCase{KXCalendariumFeatureSchoolHolidays, true, false}));

TEST(KXCalendarExampleImage, PageTakesTheBackgroundAndTheSurroundingDrawsOverIt)
{
    QRectF surrounded;
    bool strip = false;
    // The callback records what it is given and paints a band 4 pixels high along the top of the
    // page. It captures the two locals by reference, so they have to outlive each call of
    // thumbnail().
    const KXCalendarExampleImage example(0, 0, true, [&](QPainter* painter, const QRectF& page, bool woodenStrip) {
        surrounded = page;
        strip = woodenStrip;
        painter->fillRect(QRectF(page.topLeft(), QSizeF(page.width(), 4)), Qt::darkYellow);
        return 4.0;
    });
    // The print size of 100 by 200 mm makes the page half as wide as it is high. Fitted into 200
    // by 200 pixels it becomes 100 by 200, centred with (200 - 100) / 2 = 50 pixels free on either
    // side.
    const KXArticle portrait = [] {
        KXArticle article(2001, QStringLiteral("Kalender"), KXArticleClass(0x2), 1);
        article.setPrintSizeInMM(QSizeF(100, 200));
        return article;
    }();
    const QImage image = example.thumbnail(SIZE, calendarPage(), january(0, true), portrait, QColor(Qt::red), 4);

    EXPECT_TRUE(strip);
    EXPECT_EQ(surrounded.toRect(), QRect(50, 0, 100, 200));
    // Both sample points lie at x = 52, inside the page but left of its areas, which begin at x =
    // 55 and x = 60. At y = 2 the band covers the red background, which shows that the surrounding
    // is drawn after it; at y = 9 the red is visible again. The point at x = 10 is beside the page
    // and stays transparent.
    EXPECT_EQ(image.pixelColor(52, 2), QColor(Qt::darkYellow));
    EXPECT_EQ(image.pixelColor(52, 9), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 100).alpha(), 0);
    // Without a page template there is nothing to draw, and the result is a null image.
    EXPECT_TRUE(example.thumbnail(SIZE, KXTemplateList(), january(0, true), portrait, QColor(), 4).isNull());
}

TEST(KXCalendarExampleImage, PhotoAreasShowThePreviewPhotoElsePlaceholders)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vorschau.png"));
    QImage green(400, 300, QImage::Format_RGB32);
    // One plain colour keeps the expected pixel the same however the photo is scaled or cropped to
    // its area.
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(path));

    KXCalendarExampleImage example(0, 0, false, {});
    const KXArticle square(2001, QStringLiteral("Kalender"), KXArticleClass(0x2), 1);
    // The photo area lies at 10 % to 90 % across and 5 % to 45 % down.
    const QPoint inPhotoArea(100, 50);
    // The sample point is the centre of the photo area: 20 + 160 / 2 = 100 across and 10 + 80 / 2
    // = 50 down. Without a preview photo it shows the grey placeholder.
    EXPECT_EQ(example.thumbnail(SIZE, calendarPage(), january(0, true), square, QColor(), 4).pixelColor(inPhotoArea),
              QColor(190, 190, 190));
    example.setPreviewPhoto(path);
    EXPECT_EQ(example.thumbnail(SIZE, calendarPage(), january(0, true), square, QColor(), 4).pixelColor(inPhotoArea),
              QColor(Qt::green));
    // A path without a file brings the placeholder back; the photo set before must not linger.
    example.setPreviewPhoto(folder.filePath(QStringLiteral("fehlt.png")));
    EXPECT_EQ(example.thumbnail(SIZE, calendarPage(), january(0, true), square, QColor(), 4).pixelColor(inPhotoArea),
              QColor(190, 190, 190));
}
} // namespace
