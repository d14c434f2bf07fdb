/*
 * Runs one parameterised test of the canvas tool tips over four combinations of three preferences.
 * Each case switches the shared settings through a scope object, builds a scene with a photo area,
 * and checks the hover and moving texts directly. It then sends a tool tip event to a real canvas
 * and expects the same hover text there, so the text function and the event handling are held to
 * one expectation.
 */
#include "KXAreaContent.h"
#include "KXAreaToolTip.h"
#include "KXAreaType.h"
#include "KXEditorSettings.h"
#include "KXGeneralSettings.h"
#include "KXGraphicsPagesView.h"
#include "KXGridSettings.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {
struct ToolTipCase
{
    const char* name;
    bool tooltips;
    bool uniqueNumbers;
    bool extendedPositions;
    QString hover;
    QString moving;
};

// Sets the three preferences of the tool tips and puts them back afterwards.
class ToolTipPreferences
{
public:
    // The initialisers read the current settings before the body overwrites them; reading them
    // after set() would save the test's own values.
    ToolTipPreferences(bool tooltips, bool uniqueNumbers, bool extendedPositions)
        : myTooltips(KXEditorSettings::instance()->showImageTooltip()),
          myUniqueNumbers(KXGeneralSettings::instance()->useExtendedTooltips()),
          myExtended(KXGridSettings::instance()->extendedAreaToolTip())
    {
        set(tooltips, uniqueNumbers, extendedPositions);
    }
    // Runs however the test body is left, so a failed check does not carry changed preferences
    // into the next case.
    ~ToolTipPreferences() { set(myTooltips, myUniqueNumbers, myExtended); }

private:
    static void set(bool tooltips, bool uniqueNumbers, bool extendedPositions)
    {
        KXEditorSettings::instance()->setShowImageTooltip(tooltips);
        KXGeneralSettings::instance()->setUseExtendedTooltips(uniqueNumbers);
        KXGridSettings::instance()->setExtendedAreaToolTip(extendedPositions);
    }
    bool myTooltips;
    bool myUniqueNumbers;
    bool myExtended;
};
}

class AreaToolTip : public ::testing::TestWithParam<ToolTipCase>
{
protected:
    void SetUp() override
    {
        myScene = myModel.addScene();
        KXPage* left = myScene->addPage(2);
        left->setSize({1000, 1000});
        myScene->addPage(2)->setSize({1000, 1000});
        myArea = left->addArea(KXAreaTypePhoto);
        myArea->setRect({100, 100, 800, 800});
        setShownContent(myArea, QStringLiteral("/fotos/strand.jpg"));
    }
    KXModel myModel;
    KXScene* myScene = nullptr;
    KXAreaAbstract* myArea = nullptr;
};

TEST_P(AreaToolTip, ThePreferencesDecideWhatTheCanvasTells)
{
    const ToolTipCase& c = GetParam();
    const ToolTipPreferences preferences(c.tooltips, c.uniqueNumbers, c.extendedPositions);
    // The area id is only known once SetUp() has run, so the case holds %1 in its place. Texts
    // without the marker skip arg(), which would log a warning about a missing argument.
    const QString hover = c.hover.contains(QLatin1String("%1")) ? c.hover.arg(myArea->areaId()) : c.hover;

    EXPECT_EQ(KXAreaToolTip::hoverText(myArea), hover);
    // Scene units are tenths of a millimetre here: 125 becomes 12,5 mm and 40 becomes 4,0 mm.
    EXPECT_EQ(KXAreaToolTip::movingText(QPointF(125, 40)), c.moving);

    // Through the canvas: the tool tip event over the photo.
    KXGraphicsPagesView canvas;
    canvas.resize(600, 400);
    canvas.setPageBundle(myScene);
    canvas.show();
    // (500, 500) is the middle of the photo, 100 + 800 / 2 on both axes. The result is in viewport
    // coordinates, which is why the event goes to the viewport.
    const QPoint onPhoto = canvas.mapFromScene(QPointF(500, 500));
    QHelpEvent event(QEvent::ToolTip, onPhoto, canvas.viewport()->mapToGlobal(onPhoto));
    QApplication::sendEvent(canvas.viewport(), &event);
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), hover);
    QToolTip::hideText();
}

// "Off" leaves the other two preferences on and still expects both texts to be empty, so the first
// preference overrules them.
INSTANTIATE_TEST_SUITE_P(
    Preferences, AreaToolTip,
    ::testing::Values(ToolTipCase{"Off", false, true, true, QString(), QString()},
                      ToolTipCase{"KindAndFile", true, false, false, QStringLiteral("Foto: strand.jpg"), QString()},
                      ToolTipCase{"WithObjectNumber", true, true, false,
                                  QStringLiteral("Foto: strand.jpg\nObjektnummer %1"), QString()},
                      ToolTipCase{"WithPositionWhileMoving", true, false, true, QStringLiteral("Foto: strand.jpg"),
                                  QStringLiteral("Position: 12,5 mm × 4,0 mm")}),
    [](const ::testing::TestParamInfo<ToolTipCase>& info) { return std::string(info.param.name); });
