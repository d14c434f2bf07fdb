// The main window's kept place on a later start: it comes back whole inside
// the screen it opens on, also when it was kept on a larger screen.
#include "KXGUISettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
struct PlacementCase
{
    const char* name;
    // The kept window, relative to the available area's bottom right corner
    // (or, with fromTopLeft, to its top left one).
    QPoint offset;
    QSize size;
    bool fromTopLeft = false;
};

void PrintTo(const PlacementCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class KeptWindowPlace : public ::testing::TestWithParam<PlacementCase>
{
};
} // namespace

TEST_P(KeptWindowPlace, ComesBackWholeInsideTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget kept;
    kept.setObjectName(QStringLiteral("placementTestWindow"));
    const QPoint anchor = GetParam().fromTopLeft ? available.topLeft() : available.bottomRight();
    kept.setGeometry(QRect(anchor + GetParam().offset, GetParam().size));
    KXGUISettings::instance()->saveWindowGeometry(&kept);

    QWidget restored;
    restored.setObjectName(QStringLiteral("placementTestWindow"));
    KXGUISettings::instance()->restoreWindowGeometry(&restored);
    EXPECT_TRUE(available.contains(restored.frameGeometry()))
        << restored.frameGeometry().x() << "," << restored.frameGeometry().y() << " "
        << restored.frameGeometry().width() << "x" << restored.frameGeometry().height();
    // Its size is kept where the screen allows, else it fills the area.
    if (available.size().expandedTo(GetParam().size) == available.size())
        EXPECT_EQ(restored.size(), GetParam().size);
    else
        EXPECT_EQ(restored.frameGeometry().size(), available.size());
}

INSTANTIATE_TEST_SUITE_P(
    Places, KeptWindowPlace,
    ::testing::Values(PlacementCase{"PartlyBelowAndRight", QPoint(-200, -100), QSize(400, 300)},
                      PlacementCase{"LargerThanTheScreen", QPoint(-50, -50), QSize(3000, 2000)},
                      PlacementCase{"AlreadyInside", QPoint(-450, -350), QSize(400, 300)},
                      PlacementCase{"AboveTheTop", QPoint(40, -20), QSize(400, 300), true},
                      PlacementCase{"LeftOfAndAboveTheScreen", QPoint(-600, -400), QSize(400, 300), true},
                      PlacementCase{"FarOffOnALargerScreen", QPoint(1500, 900), QSize(1200, 700)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });
