#include "KXClipartConfiguration.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
const QRgb RED = 0xffd8354aU;

// A 2 × 2 picture: red at the top left, half-transparent red at the top
// right, white at the bottom left, transparent at the bottom right.
QImage picture()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, RED);
    image.setPixel(1, 0, qRgba(qRed(RED), qGreen(RED), qBlue(RED), 128));
    image.setPixel(0, 1, qRgb(255, 255, 255));
    image.setPixel(1, 1, qRgba(0, 0, 0, 0));
    return image;
}

struct AppliedCase
{
    const char* name;
    QColor redBecomes;
    int mirror;
    // The pixels after applying, row by row.
    QRgb topLeft, topRight, bottomLeft;
};
} // namespace

class ClipartConfigurationApplied : public ::testing::TestWithParam<AppliedCase>
{
};

TEST_P(ClipartConfigurationApplied, ReplacesColoursKeepingTheirAlphaAndMirrors)
{
    KXClipartConfiguration configuration;
    configuration.setReplacementColor(RED, GetParam().redBecomes);
    configuration.toggleMirrorRule(GetParam().mirror);
    const QImage applied = configuration.appliedTo(picture());
    EXPECT_EQ(applied.pixel(0, 0), GetParam().topLeft);
    EXPECT_EQ(applied.pixel(1, 0), GetParam().topRight);
    EXPECT_EQ(applied.pixel(0, 1), GetParam().bottomLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, ClipartConfigurationApplied,
    ::testing::Values(AppliedCase{"Unchanged", QColor::fromRgba(RED), 0, RED, qRgba(0xd8, 0x35, 0x4a, 128), qRgb(255, 255, 255)},
                      AppliedCase{"RedToBlue", QColor(Qt::blue), 0, qRgb(0, 0, 255), qRgba(0, 0, 255, 128),
                                  qRgb(255, 255, 255)},
                      // At the X axis: top and bottom change places.
                      AppliedCase{"MirroredAtX", QColor::fromRgba(RED), 1, qRgb(255, 255, 255), qRgba(0, 0, 0, 0), RED},
                      // At the Y axis: left and right change places.
                      AppliedCase{"MirroredAtY", QColor::fromRgba(RED), 2, qRgba(0xd8, 0x35, 0x4a, 128), RED,
                                  qRgba(0, 0, 0, 0)}),
    [](const ::testing::TestParamInfo<AppliedCase>& info) { return std::string(info.param.name); });

TEST(ClipartConfiguration, ColoursMappedToThemselvesAreNoChange)
{
    KXClipartConfiguration configuration;
    configuration.setReplacementColor(RED, QColor::fromRgba(RED));
    EXPECT_FALSE(configuration.containsChanges());
    configuration.setReplacementColor(RED, QColor(Qt::green));
    EXPECT_TRUE(configuration.containsChanges());
    configuration.setReplacementColor(RED, QColor::fromRgba(RED));
    configuration.toggleMirrorRule(2);
    EXPECT_TRUE(configuration.containsChanges());
}
