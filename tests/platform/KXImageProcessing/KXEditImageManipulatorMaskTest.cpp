/*
 * Tests the mask and geometry helpers of the image manipulator on tiny images whose pixels can be
 * worked out by hand. Small builders produce grey, half black and half white, single-coloured and
 * numbered images; parameterised cases pass them to opacity, black-and-white detection, mask
 * combination, turning and cropping. The helpers are static and share no state, so the cases do
 * not depend on their order. Null images appear both as input and as an expected result.
 */
#include "KXEditImageManipulator.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Fits formats with one byte per pixel, since it writes as many bytes per row as the image is
// wide. Rows are filled one at a time because QImage pads them to multiples of four bytes.
QImage filledGrey(QImage::Format format, uchar level, const QSize& size = QSize(4, 3))
{
    QImage image(size, format);
    for (int y = 0; y < image.height(); ++y)
        memset(image.scanLine(y), level, size_t(image.width()));
    return image;
}

// Left half black, right half white.
QImage blackWhiteHalves(const QSize& size)
{
    QImage image = filledGrey(QImage::Format_Grayscale8, 0, size);
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.scanLine(y)[x] = 255;
    return image;
}

// The alpha of the colour survives in the default format; with RGB32 the pixels are opaque.
QImage coloured(const QSize& size, const QColor& colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// Every pixel differs, so that a turn the wrong way round shows.
QImage numbered(const QSize& size)
{
    // Red carries the column and green the row. The largest image used here is 5 × 4, so the
    // values stop at 160 and none wraps round.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 40, 0));
    return image;
}

struct OpacityCase
{
    const char* name;
    QImage::Format format;
    uchar level;
    double opacity;
    int expected;
};

class ApplyAlpha : public ::testing::TestWithParam<OpacityCase>
{
};

TEST_P(ApplyAlpha, WeakensTheMaskByTheOpacityAndLeavesItGrey)
{
    const OpacityCase& c = GetParam();
    QImage mask = filledGrey(c.format, c.level);
    // The mask is changed in place, and an Alpha8 mask must come out as Grayscale8 with its levels
    // kept. A level of 200 at opacity 0.5 becomes 100; an opacity of 1.5 counts as 1, so 100 stays
    // 100.
    KXEditImageManipulator::applyAlpha(mask, c.opacity);
    EXPECT_EQ(mask.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(mask.size(), QSize(4, 3));
    // The last pixel of the last row, so that a loop stopping short would show.
    EXPECT_EQ(int(mask.constScanLine(2)[3]), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Opacities, ApplyAlpha,
    ::testing::Values(OpacityCase{"OpaqueAlphaChannelKept", QImage::Format_Alpha8, 200, 1.0, 200},
                      OpacityCase{"HalfOpacity", QImage::Format_Grayscale8, 200, 0.5, 100},
                      OpacityCase{"Invisible", QImage::Format_Alpha8, 255, 0.0, 0},
                      OpacityCase{"AboveOneIsOne", QImage::Format_Grayscale8, 100, 1.5, 100}),
    [](const ::testing::TestParamInfo<OpacityCase>& info) { return std::string(info.param.name); });

struct MonoCase
{
    const char* name;
    // A function rather than an image, so that the mask is built when its test runs and not when
    // the cases are listed.
    std::function<QImage()> mask;
    bool possible;
};

class MonoPossible : public ::testing::TestWithParam<MonoCase>
{
};

// A mask qualifies when its pixels are all fully black or fully white; for an alpha channel, 255
// passes and 128 does not. Colour, partial transparency and a null image each rule it out.
TEST_P(MonoPossible, OnlyForPureBlackAndWhite)
{
    EXPECT_EQ(KXEditImageManipulator::whouldMonoBePossible(GetParam().mask()), GetParam().possible);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MonoPossible,
    ::testing::Values(
        MonoCase{"BlackAndWhiteGrey", [] { return blackWhiteHalves(QSize(6, 2)); }, true},
        MonoCase{"OneLevelBelowWhite",
                 [] {
                     QImage mask = blackWhiteHalves(QSize(6, 2));
                     // The last pixel of the 6 × 2 mask, a single level off white: the answer must
                     // be no even when the odd pixel is the final one looked at.
                     mask.scanLine(1)[5] = 254;
                     return mask;
                 },
                 false},
        MonoCase{"OpaqueAlphaChannel", [] { return filledGrey(QImage::Format_Alpha8, 255); }, true},
        MonoCase{"HalfAlphaChannel", [] { return filledGrey(QImage::Format_Alpha8, 128); }, false},
        MonoCase{"WhiteRgb", [] { return coloured(QSize(3, 3), Qt::white, QImage::Format_RGB32); }, true},
        MonoCase{"RedRgb", [] { return coloured(QSize(3, 3), Qt::red, QImage::Format_RGB32); }, false},
        MonoCase{"HalfTransparentWhite", [] { return coloured(QSize(3, 3), QColor(255, 255, 255, 128)); }, false},
        MonoCase{"Null", [] { return QImage(); }, false}),
    [](const ::testing::TestParamInfo<MonoCase>& info) { return std::string(info.param.name); });

struct CombineCase
{
    const char* name;
    // May differ from the 8 × 4 image. A 4 × 2 mask is stretched to it, so its white columns 2 and
    // 3 cover columns 4 to 7.
    QSize maskSize;
    QColor imageColour;
    // Alpha expected at the image's left and right edge.
    int leftAlpha;
    int rightAlpha;
};

class CombineMask : public ::testing::TestWithParam<CombineCase>
{
};

TEST_P(CombineMask, BlackCutsOutWhiteKeepsTheImagesOwnAlpha)
{
    const CombineCase& c = GetParam();
    const QImage image = coloured(QSize(8, 4), c.imageColour);
    const QImage combined =
        KXEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(blackWhiteHalves(c.maskSize), image);
    ASSERT_EQ(combined.size(), image.size());
    EXPECT_EQ(combined.format(), QImage::Format_ARGB32);
    // Both samples lie at the outer edges, away from the middle, where stretching could blend
    // black and white. White keeps the image's alpha, so 128 stays 128 and is not raised to 255.
    EXPECT_EQ(qAlpha(combined.pixel(0, 2)), c.leftAlpha);
    EXPECT_EQ(qAlpha(combined.pixel(7, 2)), c.rightAlpha);
    // The colour is compared on the kept side alone; on the left the pixel is fully transparent.
    EXPECT_EQ(qRed(combined.pixel(7, 2)), c.imageColour.red());
}

INSTANTIATE_TEST_SUITE_P(
    Masks, CombineMask,
    ::testing::Values(CombineCase{"OpaqueImage", QSize(8, 4), QColor(200, 10, 10), 0, 255},
                      CombineCase{"HalfTransparentImage", QSize(8, 4), QColor(200, 10, 10, 128), 0, 128},
                      CombineCase{"SmallerMaskIsStretched", QSize(4, 2), QColor(90, 10, 10), 0, 255}),
    [](const ::testing::TestParamInfo<CombineCase>& info) { return std::string(info.param.name); });

TEST(CombineMask, ANullImageOrMaskGivesANullImage)
{
    const QImage image = numbered(QSize(2, 2));
    const QImage mask = blackWhiteHalves(QSize(2, 2));
    EXPECT_TRUE(KXEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(QImage(), image).isNull());
    EXPECT_TRUE(KXEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(mask, QImage()).isNull());
}

struct TurnCase
{
    const char* name;
    QSize size;
    bool turned;
};

class TurnToHorizontal : public ::testing::TestWithParam<TurnCase>
{
};

TEST_P(TurnToHorizontal, TurnsOnlyPortraitsAndTurnsBackExactly)
{
    const QImage original = numbered(GetParam().size);
    // Starts as the opposite of the expected answer, so the check fails if the function leaves the
    // flag unwritten, in either direction.
    bool turned = !GetParam().turned;
    const QImage horizontal = KXEditImageManipulator::turnToHorizontal(original, &turned);
    EXPECT_EQ(turned, GetParam().turned);
    EXPECT_GE(horizontal.width(), horizontal.height());
    // A quarter clockwise: the bottom-left pixel comes to the top left.
    if (turned) {
        // For the 2 × 3 portrait, pixel (0, 2) must land at (0, 0) of the 3 × 2 result. A turn the
        // other way would also give a landscape, but with another pixel there.
        EXPECT_EQ(horizontal.pixel(0, 0), original.pixel(0, original.height() - 1));
    }
    // The flag from the first call tells the second whether to turn back; for a landscape or
    // square image it must change nothing.
    EXPECT_EQ(KXEditImageManipulator::turnToOriginal(horizontal, turned), original);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TurnToHorizontal,
                         ::testing::Values(TurnCase{"Portrait", QSize(2, 3), true},
                                           TurnCase{"Landscape", QSize(3, 2), false},
                                           TurnCase{"Square", QSize(3, 3), false}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

struct CropCase
{
    const char* name;
    QRect rect;
    // The size left after cutting the rectangle to the 5 × 4 image: from (2, 1), ten by ten,
    // columns 2 to 4 and rows 1 to 3 remain, which is 3 × 3. A rectangle wholly outside gives 0 ×
    // 0, the size of a null image.
    QSize size;
};

class Crop : public ::testing::TestWithParam<CropCase>
{
};

TEST_P(Crop, KeepsThePartInsideTheRectangle)
{
    const QImage original = numbered(QSize(5, 4));
    const QImage cropped = KXEditImageManipulator::crop(original, GetParam().rect);
    ASSERT_EQ(cropped.size(), GetParam().size);
    if (!cropped.isNull()) {
        // Holds while the rectangle's top-left corner lies inside the image, as in the cases
        // below; a case starting at a negative position would need another pixel to compare with.
        EXPECT_EQ(cropped.pixel(0, 0), original.pixel(GetParam().rect.topLeft()));
    }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, Crop,
                         ::testing::Values(CropCase{"Inside", QRect(1, 1, 3, 2), QSize(3, 2)},
                                           CropCase{"OverTheEdge", QRect(2, 1, 10, 10), QSize(3, 3)},
                                           CropCase{"Outside", QRect(7, 7, 2, 2), QSize(0, 0)}),
                         [](const ::testing::TestParamInfo<CropCase>& info) { return std::string(info.param.name); });

}
