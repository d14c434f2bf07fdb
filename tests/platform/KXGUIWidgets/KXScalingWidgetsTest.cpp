/*
 * Checks the geometry of two widgets: how a label fits a picture to its width, and how a frame
 * turns percentage margins into pixels. The label is judged by the target and source rectangles it
 * reports, so nothing has to be painted, while the frame is shown and laid out before its content
 * is measured.
 */
#include "KXPercentageMarginFrame.h"
#include "KXScalingPixmapLabel.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {
struct ScalingCase
{
    const char* name;
    QSize widget;
    Qt::Alignment alignment;
    QRect target;
    QRect source;
};

class ScalingPixmapLabel : public ::testing::TestWithParam<ScalingCase>
{
};
}

// A 200 × 100 picture is always as wide as the widget; a lower picture is
// placed by the target alignment, of a higher one a part is cut by the
// source alignment.
TEST_P(ScalingPixmapLabel, ScalesToTheWidthAndAlignsWhatIsLeftOver)
{
    QPixmap pixmap(200, 100);
    pixmap.fill(Qt::red);
    KXScalingPixmapLabel label;
    label.setPixmap(pixmap);
    label.setTargetAlignment(GetParam().alignment);
    label.setSourceAlignment(GetParam().alignment);
    label.resize(GetParam().widget);
    EXPECT_EQ(label.targetRect(), GetParam().target);
    EXPECT_EQ(label.sourceRect(), GetParam().source);
}

// At a width of 400 the picture doubles to 400 × 200. In a height of 300 that leaves 100 pixels,
// so centring puts it at y 50. In a height of 100 only half of it fits, which is 50 source rows,
// starting at row 25 when centred and at row 50 when aligned to the bottom.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScalingPixmapLabel,
    ::testing::Values(ScalingCase{"lowerCentred", QSize(400, 300), Qt::AlignVCenter, QRect(0, 50, 400, 200),
                                  QRect(0, 0, 200, 100)},
                      ScalingCase{"lowerAtTheTop", QSize(400, 300), Qt::AlignTop, QRect(0, 0, 400, 200),
                                  QRect(0, 0, 200, 100)},
                      ScalingCase{"higherCentred", QSize(400, 100), Qt::AlignVCenter, QRect(0, 0, 400, 100),
                                  QRect(0, 25, 200, 50)},
                      ScalingCase{"higherAtTheBottom", QSize(400, 100), Qt::AlignBottom, QRect(0, 0, 400, 100),
                                  QRect(0, 50, 200, 50)},
                      ScalingCase{"exact", QSize(100, 50), Qt::AlignVCenter, QRect(0, 0, 100, 50),
                                  QRect(0, 0, 200, 100)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PercentageMarginFrame, KeepsItsContentBetweenShareOfItsWidth)
{
    KXPercentageMarginFrame frame;
    frame.setPercentageMargins(65, 0, 5, 0);
    auto* content = new QLabel(QStringLiteral("Text"));
    frame.setContentWidget(content);
    for (const int width : {1000, 400}) {
        frame.resize(width, 200);
        frame.show();
        // The new size reaches the content through the layout, which needs the pending events
        // handled first.
        QApplication::processEvents();
        // At a width of 1000 the content spans 650 to 950, at 400 it spans 260 to 380.
        // QRect::right() is the last pixel inside, hence the + 1 below.
        EXPECT_EQ(content->geometry().left(), width * 65 / 100) << width;
        EXPECT_EQ(content->geometry().right() + 1, width - width * 5 / 100) << width;
    }
}
