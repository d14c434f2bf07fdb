#include "KXEditImageManipulator.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
// A photo of 300 x 100 pixels in three upright stripes: red, green, blue.
QImage stripes()
{
    QImage image(300, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 100, 100, Qt::red);
    painter.fillRect(100, 0, 100, 100, Qt::green);
    painter.fillRect(200, 0, 100, 100, Qt::blue);
    return image;
}

struct PreviewCase
{
    const char* name;
    KXCropTypeEnum cropType;
    QColor border;
    QSize size;
    // Expected colours at three points of the preview.
    QPoint points[3];
    QColor colors[3];
};

class OrderItemPreview : public ::testing::TestWithParam<PreviewCase>
{
};

// A print of 150 x 100 pixels with a border of 10: the preview is 300 x 200
// (the photo's longer side), its border 20 pixels wide.
TEST_P(OrderItemPreview, ShowsThePhotoAsItWillBePrinted)
{
    const PreviewCase& c = GetParam();
    const QImage preview = KXEditImageManipulator::createOrderItemPreview(stripes(), KXCropType(c.cropType),
                                                                          QSizeF(150, 100), 0.0, 0, 10, c.border);
    ASSERT_EQ(preview.size(), c.size);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(preview.pixelColor(c.points[i]).name(), c.colors[i].name()) << c.points[i].x() << "," << c.points[i].y();
}

INSTANTIATE_TEST_SUITE_P(
    Prints, OrderItemPreview,
    ::testing::Values(
        // Cut to 3:2: a sixth of the photo goes at each side.
        PreviewCase{"CropCutsTheSides", KXCropTypeEnum::Crop, QColor(), {300, 200},
                    {{10, 100}, {150, 100}, {295, 100}}, {Qt::red, Qt::green, Qt::blue}},
        // The whole photo on white paper: bands above and below.
        PreviewCase{"NoCropKeepsTheWholePhoto", KXCropTypeEnum::NoCrop, QColor(), {300, 200},
                    {{2, 100}, {150, 10}, {150, 190}}, {Qt::red, Qt::white, Qt::white}},
        PreviewCase{"AValidColourFramesThePrint", KXCropTypeEnum::Crop, QColor(Qt::yellow), {300, 200},
                    {{5, 100}, {150, 5}, {30, 100}}, {Qt::yellow, Qt::yellow, Qt::red}},
        PreviewCase{"AnInvalidColourMeansNoBorder", KXCropTypeEnum::Crop, QColor(), {300, 200},
                    {{5, 100}, {150, 5}, {5, 5}}, {Qt::red, Qt::green, Qt::red}}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

TEST(OrderItemPreviewFormat, APortraitPhotoTurnsTheFormat)
{
    const QImage preview = KXEditImageManipulator::createOrderItemPreview(
        stripes().transformed(QTransform().rotate(90)), KXCropType(KXCropTypeEnum::Crop), QSizeF(150, 100), 0.0, 0, 0,
        QColor(Qt::yellow));
    EXPECT_EQ(preview.size(), QSize(200, 300));
}

TEST(OrderItemPreviewFormat, ANullThumbnailGivesANullPreview)
{
    EXPECT_TRUE(KXEditImageManipulator::createOrderItemPreview(QImage(), KXCropType(KXCropTypeEnum::Crop),
                                                               QSizeF(150, 100), 0.0, 0, 10, Qt::red)
                    .isNull());
}
}
