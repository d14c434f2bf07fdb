// The text formatting actions: when they are offered, what they show of the
// selected texts, and how their values reach them.

#include "KXActionStateControllerFixture.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXAreaAbstractList.h"
#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXColorSelectionAction.h"
#include "KXDistance.h"
#include "KXDistanceAction.h"
#include "KXFontFamilyAction.h"
#include "KXFontSizeAction.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScalarAction.h"
#include "KXScene.h"
#include "KXTextFormat.h"
#include "KXTextFormatConfig.h"

#include <QAction>
#include <QColor>
#include <QList>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {
// areaTypes lists the areas to create and select, in order; textActions is the enabled state then
// expected of action 132.
struct TextSelectionCase {
    const char* name;
    QList<int> areaTypes;
    bool spotColorOnly;
    bool textActions;
};

class TextSelection : public ActionStates, public ::testing::WithParamInterface<TextSelectionCase>
{
};
} // namespace

TEST_P(TextSelection, OffersTextFormattingForTextOnly)
{
    scene->setSpotColorOnly(GetParam().spotColorOnly);
    KXAreaAbstractList selection;
    for (int type : GetParam().areaTypes)
        selection << scene->pages().first()->addArea(type);
    // Leaves 132 enabled, so the three cases that expect it off need updateTextRelatedActions to
    // switch it off.
    resetActions({132});

    controller->updateTextRelatedActions(selection);

    EXPECT_EQ(KXActionRegistry::instance()->action(132)->isEnabled(), GetParam().textActions);
}

// Text of either kind may be mixed, but a single photo among the texts withdraws the action, and
// so does an empty selection. On a double page limited to the spot colour it is withheld even for
// a lone text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextSelection,
    ::testing::Values(TextSelectionCase{"BothTextKinds", {KXAreaTypeText, KXAreaTypeText2}, false, true},
                      TextSelectionCase{"TextAndPhoto", {KXAreaTypeText, KXAreaTypePhoto}, false, false},
                      TextSelectionCase{"Nothing", {}, false, false},
                      TextSelectionCase{"SpotColourOnlyDoublePage", {KXAreaTypeText}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One spot colour text among several is enough to turn the mode on. The second call, with the
// plain text alone, shows that the mode is also taken back and does not stick from the selection
// before.
TEST_F(ActionStates, FontChoiceShowsSpotColourFontsExactlyWhileASelectedTextPrintsInTheSpotColour)
{
    auto* fontFamily = qobject_cast<KXFontFamilyAction*>(KXActionRegistry::instance()->action(106));
    // qobject_cast gives null if the registry holds an action of another class; the assertion then
    // ends the test before the pointer is used.
    ASSERT_NE(fontFamily, nullptr);
    auto* plain = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    auto* spot = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText2);
    spot->setSpotColorApplied(true);

    controller->updateTextRelatedActions({plain, spot});
    EXPECT_TRUE(fontFamily->spotColorMode());
    controller->updateTextRelatedActions({plain});
    EXPECT_FALSE(fontFamily->spotColorMode());
}

// The range runs from the smallest to the largest size selected: texts of 12 and 30 give 12 to 30,
// and the large one alone moves the start to 30.
TEST_F(ActionStates, SizeBoxShowsTheSizesOfTheSelectedTextsWithoutSettingThem)
{
    auto* fontSize = qobject_cast<KXFontSizeAction*>(KXActionRegistry::instance()->action(162));
    auto* lineHeight = qobject_cast<KXScalarAction*>(KXActionRegistry::instance()->action(522));
    ASSERT_NE(fontSize, nullptr);
    ASSERT_NE(lineHeight, nullptr);
    auto* small = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    auto* large = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    small->setText(QStringLiteral("klein"));
    small->setTextSize(12);
    large->setText(QStringLiteral("groß"));
    large->setTextSize(30);
    // Created after the texts have their sizes and expected to stay at 0: showing a range must not
    // be reported as a choice of size, which would count as an edit by the user.
    QSignalSpy chosen(fontSize, &KXFontSizeAction::fontSizeChanged);

    controller->updateTextRelatedActions({small, large});
    EXPECT_EQ(fontSize->fontSizeRange().first(), 12);
    EXPECT_EQ(fontSize->fontSizeRange().last(), 30);
    EXPECT_EQ(lineHeight->minimumPercent(), small->minLineHeight());
    controller->updateTextRelatedActions({large});
    EXPECT_EQ(fontSize->fontSizeRange().first(), 30);
    EXPECT_EQ(chosen.count(), 0);

    // Without texts the line height has no lower bound, and the sizes stay.
    controller->updateTextRelatedActions({photoArea(QStringLiteral("/fotos/a.jpg"))});
    EXPECT_EQ(lineHeight->minimumPercent(), 0);
    EXPECT_EQ(fontSize->fontSizeRange().last(), 30);
}

// Ctrl+B triggers the bold switch; it must show the selected text's style
// first, or its first press takes off the bold it never had.
TEST_F(CanvasSelection, TheBoldSwitchFollowsTheSelectedTextSoItsShortcutSetsBoldFirst)
{
    auto* plain = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    plain->setText(QStringLiteral("Sommer"));
    auto* bold = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    bold->setText(QStringLiteral("Meer"));
    bold->toggleTextBold(true);
    QAction* boldSwitch = KXActionRegistry::instance()->action(17);
    // Reads the weight from the text itself, not from the switch, so the checks prove that the
    // trigger reached the area.
    const auto isBold = [](KXAreaText* text) { return text->textFormat().font().bold(); };

    // Both calls are needed. The first makes the text the program's selection, which the triggered
    // tool works on; the second sets the switch to that text's style. From unchecked, the first
    // trigger sets bold and the second takes it off.
    KXPhotoFunController::instance()->selectAreas({plain});
    controller->updateTextRelatedActions({plain});
    EXPECT_FALSE(boldSwitch->isChecked());
    boldSwitch->trigger();
    EXPECT_TRUE(isBold(plain));
    boldSwitch->trigger();
    EXPECT_FALSE(isBold(plain));

    // The last trigger left the switch off, so it must turn on here for the bold text. Its next
    // trigger then takes the bold off.
    KXPhotoFunController::instance()->selectAreas({bold});
    controller->updateTextRelatedActions({bold});
    EXPECT_TRUE(boldSwitch->isChecked());
    boldSwitch->trigger();
    EXPECT_FALSE(isBold(bold));
    // The controller is a shared instance. Emptying its selection keeps it from holding an area of
    // this test when the next one starts.
    KXPhotoFunController::instance()->selectAreas({});
}

// The alignment switches show the selected text's alignment, one on per
// direction, and a click on the one already on leaves it on.
TEST_F(CanvasSelection, TheAlignmentSwitchesShowTheSelectedTextsAlignment)
{
    auto* text = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    text->setText(QStringLiteral("Sommer"));
    KXActionRegistry* registry = KXActionRegistry::instance();
    // Collects the switched-on types in the order of the loop, so the lists compared below must be
    // in that order too. 13 to 16 form the horizontal direction and 373 to 375 the vertical one.
    const auto switchedOn = [registry] {
        QList<int> on;
        for (int type : {13, 14, 15, 16, 373, 374, 375})
            if (registry->action(type)->isChecked())
                on << type;
        return on;
    };
    KXPhotoFunController::instance()->selectAreas({text});
    controller->updateTextRelatedActions({text});

    // Only 16 is triggered; 373 is on as well because it shows the vertical alignment the new text
    // already has.
    registry->action(16)->trigger();
    EXPECT_EQ(switchedOn(), (QList<int>{16, 373}));
    registry->action(375)->trigger();
    EXPECT_EQ(switchedOn(), (QList<int>{16, 375}));
    // The text holds both directions in one value: 16 gives AlignHCenter (0x04) and 375 gives
    // AlignBottom (0x40), together 0x44. Choosing the vertical one must not wipe out the
    // horizontal one.
    EXPECT_EQ(text->textFormat().alignment(), int(Qt::AlignHCenter | Qt::AlignBottom));
    // A second trigger of the same switch must not turn it off, or the horizontal direction would
    // be left with none on.
    registry->action(16)->trigger();
    EXPECT_EQ(switchedOn(), (QList<int>{16, 375}));
    registry->action(13)->trigger();
    EXPECT_EQ(switchedOn(), (QList<int>{13, 375}));
    KXPhotoFunController::instance()->selectAreas({});
}

namespace {
// The value actions of the tool rows reach the text tools through the
// program's factory, each with its value in the tools' units.
struct ToolRowCase
{
    const char* name;
    // use plays the part of the user on one value action; applied then looks at the text for the
    // result. Keeping both as functions lets one test body serve actions of different classes.
    std::function<void(KXActionRegistry*)> use;
    std::function<bool(KXAreaText*)> applied;
};

class ToolRowActions : public CanvasSelection, public ::testing::WithParamInterface<ToolRowCase>
{
};
} // namespace

TEST_P(ToolRowActions, HandTheirValueToTheSelectedText)
{
    auto* text = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    text->setText(QStringLiteral("Sommer"));
    // The text must be selected before the action is used, as the actions are given only a value
    // and no area.
    KXPhotoFunController::instance()->selectAreas({text});
    GetParam().use(KXActionRegistry::instance());
    EXPECT_TRUE(GetParam().applied(text));
    KXPhotoFunController::instance()->selectAreas({});
}

// Most values arrive as they were chosen, but distances are converted: they are chosen in
// millimetres and held in tenths, so 0.5 becomes KXDistance(5) and 2 becomes 20. The inner spacing
// has to reach the vertical and the horizontal padding alike.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolRowActions,
    ::testing::Values(
        ToolRowCase{"FontSize",
                    [](KXActionRegistry* r) { qobject_cast<KXFontSizeAction*>(r->action(162))->chooseFontSize(36); },
                    [](KXAreaText* t) { return t->textFormat().font().pointSize() == 36; }},
        ToolRowCase{"FontFamily",
                    [](KXActionRegistry* r) {
                        // QFont::family returns the family asked for, not the one the system
                        // matched, so the comparison itself does not need this font to be
                        // installed.
                        qobject_cast<KXFontFamilyAction*>(r->action(106))->chooseFontFamily(QStringLiteral("DejaVu Serif"));
                    },
                    [](KXAreaText* t) { return t->textFormat().font().family() == QStringLiteral("DejaVu Serif"); }},
        ToolRowCase{"TextColour",
                    [](KXActionRegistry* r) { qobject_cast<KXColorSelectionAction*>(r->action(107))->chooseColor(Qt::red); },
                    [](KXAreaText* t) { return t->textFormat().foreground() == QColor(Qt::red); }},
        ToolRowCase{"BoxColour",
                    [](KXActionRegistry* r) { qobject_cast<KXColorSelectionAction*>(r->action(132))->chooseColor(Qt::blue); },
                    [](KXAreaText* t) { return t->backgroundColor() == QColor(Qt::blue); }},
        ToolRowCase{"OutlineWidthInMillimetres",
                    [](KXActionRegistry* r) { qobject_cast<KXDistanceAction*>(r->action(514))->chooseDistance(0.5); },
                    [](KXAreaText* t) { return t->outlineConfig().width() == KXDistance(5); }},
        ToolRowCase{"InnerSpacingInMillimetres",
                    [](KXActionRegistry* r) { qobject_cast<KXDistanceAction*>(r->action(515))->chooseDistance(2); },
                    [](KXAreaText* t) { return t->vPadding() == 20 && t->hPadding() == 20; }},
        ToolRowCase{"LineHeight",
                    [](KXActionRegistry* r) { qobject_cast<KXScalarAction*>(r->action(522))->chooseValue(150); },
                    [](KXAreaText* t) { return t->textFormat().lineHeight() == 150; }}),
    [](const ::testing::TestParamInfo<ToolRowCase>& info) { return std::string(info.param.name); });

// A new text format (a text tool used, another text selected) has the
// editor decide again which text actions the selection offers.
TEST_F(CanvasSelection, ANewTextFormatHasTheEditorDecideTheTextActionsAgain)
{
    auto* text = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    text->setText(QStringLiteral("Sommer"));
    KXPhotoFunController::instance()->selectAreas({text});
    QAction* textAction = KXActionRegistry::instance()->action(132);
    // Disabled only after the text is selected, so that an update made by the selection itself
    // cannot satisfy the check at the end.
    textAction->setEnabled(false);

    KXTextFormat format = KXTextFormatConfig::instance()->currentTextFormat();
    // The added 10 makes the format differ from the current one, so that setting it is a real
    // change.
    format.setLineHeight(format.lineHeight() + 10);
    KXTextFormatConfig::instance()->setCurrentTextFormat(format);

    // The test never calls updateTextRelatedActions itself; processing the events lets queued
    // updates run before the action is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(textAction->isEnabled());
    KXPhotoFunController::instance()->selectAreas({});
}
