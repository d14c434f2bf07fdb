/*
 * Drives the clipart and photo detail panels with real widgets and areas, then reads back the
 * area's configuration, the undo step count and what the widgets show. A test places an area on a
 * page, makes it the selection, calls the slot or model that a user action would reach, and checks
 * the outcome. The clipart tests hand the selection straight to the panel, while the photo page
 * tests go through the fixture's select. Panel and page are built anew for each test, but the
 * decorations sit in a shared registry and are registered once.
 */
#include "../editor/KXEditorAreaFixture.h"

#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXAreaClipart.h"
#include "KXAreaFoto.h"
#include "KXClipartConfigurationWidget.h"
#include "KXColorListModel.h"
#include "KXDecorationRegistry.h"
#include "KXDetailsWidgetClipart.h"
#include "KXDetailsWidgetFoto.h"
#include "KXDisclosureGroup.h"
#include "KXLogger.h"
#include "KXMacro.h"
#include "KXQualityLight.h"
#include "KXSpotColorActivationButton.h"
#include "KXTableView.h"

#include <QDir>
#include <QLabel>

namespace {
// The alpha byte is 0xff in all three because the tests compare with rgba(), which includes alpha.
// A constant without it would match no row.
const QRgb RED = 0xffd8354aU;
const QRgb YELLOW = 0xfff9c80eU;
const QRgb GOLD_TONE = 0xffc9a227U;
// Decorations of known colours, apart from the bundled ones.
const KXDesignElementID TWO_COLOURS(QStringLiteral("panel-test-two"));
const KXDesignElementID FOIL(QStringLiteral("panel-test-foil"));
const KXDesignElementID MASK(QStringLiteral("panel-test-mask"));

// Runs before every test, yet adds the decorations once. TWO_COLOURS is added first and its
// presence stands for all three, so a new decoration belongs behind the same check.
void registerDecorations()
{
    KXDecorationRegistry* registry = KXDecorationRegistry::instance();
    if (registry->decoration(TWO_COLOURS))
        return;
    auto* two = new KXDecorationClipart(TWO_COLOURS);
    two->setColors({RED, YELLOW});
    registry->add(two);
    auto* foil = new KXDecorationClipart(FOIL);
    foil->setColors({GOLD_TONE});
    // One colour plus a spot colour: the "OneColour" cases of the table test need both on the same
    // clipart.
    foil->setSpotColor(KXSpotColor(1));
    registry->add(foil);
    registry->add(new KXDecorationMask(MASK));
}

// Looks a row up by its source colour so that no test depends on the order of the rows. Gives -1
// if the colour is absent, as on an empty model, where the loop does not run.
int rowOf(const KXColorListModel* model, QRgb source)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->sourceColor(row).rgba() == source)
            return row;
    }
    return -1;
}
} // namespace

class ClipartDetails : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        registerDecorations();
        // Has no parent widget, so TearDown must delete it.
        panel = new KXClipartConfigurationWidget(nullptr);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the panel goes while the fixture it was built on is still
        // standing.
        delete panel;
        KXEditorAreaFixture::TearDown();
    }

    // Places a clipart without selecting it. The page defaults to null and is resolved inside,
    // since a default argument cannot name the member left. Tests count undo steps from 0 after
    // this call, so the setup must not leave one behind.
    KXAreaClipart* clipart(const KXDesignElementID& id, KXPage* on = nullptr)
    {
        auto* created = qobject_cast<KXAreaClipart*>(area(on ? on : left, {100, 100, 200, 200}, KXAreaTypeClipart));
        created->setConfiguredClipart(KXConfiguredDecoration(id));
        return created;
    }
    // Places a clipart on the left page and makes it the panel's only selected area, the starting
    // point of most clipart tests.
    KXAreaClipart* shown(const KXDesignElementID& id)
    {
        KXAreaClipart* created = clipart(id);
        panel->editorSelectionChanged({created});
        return created;
    }

    KXClipartConfigurationWidget* panel = nullptr;
};

// An unedited clipart still has one row per colour, with RED replaced by RED and YELLOW by YELLOW.
// The count of 2 is checked first so that an extra row cannot go unnoticed.
TEST_F(ClipartDetails, TheTableListsEveryColourOfTheClipartMappedToItself)
{
    shown(TWO_COLOURS);
    const KXColorListModel* model = panel->colorListModel();
    ASSERT_EQ(model->rowCount(), 2);
    for (QRgb color : {RED, YELLOW}) {
        const int row = rowOf(model, color);
        ASSERT_GE(row, 0);
        EXPECT_EQ(model->replacementColor(row).rgba(), color);
    }
}

TEST_F(ClipartDetails, ReplacingAColourWithItselfWritesNothing)
{
    shown(TWO_COLOURS);
    panel->updateColorReplacement(QColor::fromRgba(RED), QColor::fromRgba(RED));
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(ClipartDetails, AColourEditedInTheTableIsOneUndoStepAndUndoable)
{
    KXAreaClipart* area = shown(TWO_COLOURS);
    KXColorListModel* model = panel->colorListModel();
    const int row = rowOf(model, RED);
    // Column 1 holds the replacement. The edit enters through the model, as from the table, and
    // has to reach the area as one step.
    ASSERT_TRUE(model->setData(model->index(row, 1), QColor(Qt::blue), Qt::EditRole));
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(area->clipartConfiguration().colorReplacements().value(RED), QColor(Qt::blue));
    undo();
    // Undo must bring back the entry RED to RED. A mere removal would fail here, because looking
    // up a missing key yields an invalid QColor, not red.
    EXPECT_EQ(area->clipartConfiguration().colorReplacements().value(RED).rgba(), RED);
    // The panel has its own view of the configuration, which must follow the undo as well.
    EXPECT_EQ(panel->clipartConfiguration().colorReplacements().value(RED).rgba(), RED);
}

struct ClickCase
{
    // Becomes the suffix of the test name, so GoogleTest accepts only letters, digits and
    // underscores, and each name must be unique within the suite.
    const char* name;
    int column;
    // Undo steps the click adds on top of the one made by the edit before it.
    int steps;
    bool reset;
};

class ClipartColorClick : public ClipartDetails, public ::testing::WithParamInterface<ClickCase>
{
};

// YELLOW is first turned green, which makes 1 step. A click in column 0 then brings yellow back as
// step 2; a click in column 1 leaves green and 1 step. Area and model are both checked, so they
// cannot drift apart.
TEST_P(ClipartColorClick, OnlyTheOriginalColourColumnResetsAReplacement)
{
    KXAreaClipart* area = shown(TWO_COLOURS);
    KXColorListModel* model = panel->colorListModel();
    const int row = rowOf(model, YELLOW);
    model->setData(model->index(row, 1), QColor(Qt::green), Qt::EditRole);
    ASSERT_EQ(undoSteps(), 1);
    panel->colorClicked(model->index(row, GetParam().column));
    EXPECT_EQ(undoSteps(), 1 + GetParam().steps);
    const QColor expected = GetParam().reset ? QColor::fromRgba(YELLOW) : QColor(Qt::green);
    EXPECT_EQ(area->clipartConfiguration().colorReplacements().value(YELLOW), expected);
    EXPECT_EQ(model->replacementColor(row), expected);
}

INSTANTIATE_TEST_SUITE_P(Columns, ClipartColorClick,
                         ::testing::Values(ClickCase{"OriginalColour", 0, 1, true},
                                           ClickCase{"Replacement", 1, 0, false}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

struct ColorViewCase
{
    const char* name;
    KXDesignElementID clipart;
    // False leaves the product as the fixture made it; nothing is reset.
    bool productSpotColor;
    bool clipartInSpotColor;
    bool sceneSpotColorOnly;
    bool enabled;
};

class ClipartColorView : public ClipartDetails, public ::testing::WithParamInterface<ColorViewCase>
{
};

// Two situations switch the table off: a single-coloured clipart that is itself in spot colour on
// a product with one, or a scene limited to spot colour.
TEST_P(ClipartColorView, TheTableIsOffWhereThereIsNothingToChoose)
{
    scene->setSpotColorAllowed(true);
    scene->setSpotColorOnly(GetParam().sceneSpotColorOnly);
    if (GetParam().productSpotColor)
        product->setSpotColor(KXSpotColor(1));
    KXAreaClipart* area = clipart(GetParam().clipart);
    // This is a local object, so the changed configuration only takes effect once it is set on the
    // area again.
    KXConfiguredDecoration configured = area->configuredClipart();
    KXClipartConfiguration configuration;
    configuration.setSpotColorEnabled(GetParam().clipartInSpotColor);
    configured.setConfiguration(configuration);
    area->setConfiguredClipart(configured);
    // Selected last, so that the panel meets scene, product and clipart in their final state.
    panel->editorSelectionChanged({area});
    EXPECT_EQ(panel->colorView()->isEnabled(), GetParam().enabled);
}

// The second and third cases each flip one flag of the first, and either flip turns the table on
// again: both conditions are needed. The last two differ only in the scene flag, which disables
// the table even for two colours.
INSTANTIATE_TEST_SUITE_P(
    Modes, ClipartColorView,
    ::testing::Values(ColorViewCase{"OneColourInFoil", FOIL, true, true, false, false},
                      ColorViewCase{"OneColourWithoutFoil", FOIL, true, false, false, true},
                      ColorViewCase{"OneColourProductWithoutSpotColour", FOIL, false, true, false, true},
                      ColorViewCase{"TwoColours", TWO_COLOURS, true, false, false, true},
                      ColorViewCase{"SpotColourOnlyDoublePage", TWO_COLOURS, true, false, true, false}),
    [](const ::testing::TestParamInfo<ColorViewCase>& info) { return std::string(info.param.name); });

TEST_F(ClipartDetails, TheSpotColourButtonIsHiddenOnADoublePageWithoutSpotColour)
{
    scene->setSpotColorAllowed(false);
    // isVisible() is false for any child of a hidden window, so without this the later EXPECT_TRUE
    // could not hold.
    panel->show();
    shown(FOIL);
    EXPECT_FALSE(panel->spotColorButton()->isVisible());
    scene->setSpotColorAllowed(true);
    // The selection stays the same, so the test asks for the refresh itself after changing the
    // scene.
    panel->updateContent(panel->area());
    EXPECT_TRUE(panel->spotColorButton()->isVisible());
    EXPECT_TRUE(panel->spotColorButton()->isEnabled());
}

TEST_F(ClipartDetails, SpotColourSwitchedOnWithoutProductSpotColourOpensTheMenuAndIsWritten)
{
    scene->setSpotColorAllowed(true);
    KXAreaClipart* area = shown(FOIL);
    QStringList lines;
    // The logger is a shared instance; with panel as context object the connection ends when
    // TearDown deletes the panel.
    QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, panel,
                     [&lines](const QString& line) { lines << line; });
    panel->updateSpotColor(true);
    EXPECT_TRUE(lines.contains(QStringLiteral("SHOW_SPOTCOLOR_MENU")));
    EXPECT_TRUE(area->clipartConfiguration().spotColorEnabled());
    EXPECT_EQ(undoSteps(), 1);
    // Switching on what is already on must not write again, so the count stays at 1.
    panel->updateSpotColor(true);
    EXPECT_EQ(undoSteps(), 1);
}

// The rule goes 0, 1, 0 with two X toggles, which stay two separate steps although they cancel
// out. A Y toggle then gives 2, and one undo returns to 0.
TEST_F(ClipartDetails, MirroringTwiceIsTwoStepsAndBringsTheStateBack)
{
    KXAreaClipart* area = shown(TWO_COLOURS);
    panel->toggleXMirror();
    EXPECT_EQ(area->clipartConfiguration().mirrorRule(), 1);
    panel->toggleXMirror();
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_EQ(area->clipartConfiguration().mirrorRule(), 0);
    panel->toggleYMirror();
    EXPECT_EQ(area->clipartConfiguration().mirrorRule(), 2);
    undo();
    EXPECT_EQ(area->clipartConfiguration().mirrorRule(), 0);
}

TEST_F(ClipartDetails, ASecondClipartOfTheSameConfigurationLeavesTheTableAlone)
{
    shown(TWO_COLOURS);
    int resets = 0;
    // Connected after the first selection, so the initial filling of the table is not counted.
    QObject::connect(panel->colorListModel(), &QAbstractItemModel::modelReset, panel, [&resets] { ++resets; });
    panel->editorSelectionChanged({clipart(TWO_COLOURS, right)});
    EXPECT_EQ(resets, 0);
}

TEST_F(ClipartDetails, WithoutTheOneClipartThePanelEmptiesAndDropsTheArea)
{
    KXAreaClipart* first = shown(TWO_COLOURS);
    KXAreaClipart* second = clipart(FOIL, right);
    // Two areas are as good as none for this panel: it must let go of the first one, so the mirror
    // call below has no target and writes nothing.
    panel->editorSelectionChanged({first, second});
    EXPECT_EQ(panel->area(), nullptr);
    EXPECT_EQ(panel->colorListModel()->rowCount(), 0);
    EXPECT_FALSE(panel->spotColorButton()->isEnabled());
    panel->toggleXMirror();
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(first->clipartConfiguration().mirrorRule(), 0);
}

TEST_F(ClipartDetails, AClipartRemovedByUndoIsNeverTouchedAgain)
{
    KXAreaClipart* created = nullptr;
    {
        // Created through a macro rather than clipart(), because this test needs an undo step.
        // Creation and decoration share it, so a single undo takes back both.
        KXMacro macro(product);
        macro.beginMacro();
        created = qobject_cast<KXAreaClipart*>(left->addArea(KXAreaTypeClipart));
        created->setConfiguredClipart(KXConfiguredDecoration(TWO_COLOURS));
        macro.endMacro();
    }
    panel->editorSelectionChanged({created});
    // Without this, the null check at the end would also pass for a panel that had never taken the
    // area.
    ASSERT_EQ(panel->area(), created);
    undo();
    // Forgetting the undone creation deletes the area.
    product->undoController()->clearUndoStack();
    // No event loop runs here, so pending deferred deletions are carried out by hand. From this
    // point created may no longer be dereferenced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel->area(), nullptr);
    panel->toggleXMirror();
    panel->save();
    // The stack was cleared before, so 0 means that neither the mirror call nor the save wrote
    // anything.
    EXPECT_EQ(undoSteps(), 0);
}

// Templates go to the test's data folder and leave with the test.
class ClipartSaving : public ClipartDetails
{
protected:
    void TearDown() override
    {
        // Removes the whole folder, so a test that saves a template belongs in this fixture;
        // elsewhere its file would stay behind.
        QDir(KXDecorationRegistry::userTemplateFolder()).removeRecursively();
        ClipartDetails::TearDown();
    }
};

TEST_F(ClipartSaving, ASavedClipartBecomesTheAreasClipartWithoutUndoStep)
{
    KXAreaClipart* area = shown(TWO_COLOURS);
    KXColorListModel* model = panel->colorListModel();
    model->setData(model->index(rowOf(model, RED), 1), QColor(Qt::blue), Qt::EditRole);
    // Taken after the colour edit, so the comparison below isolates what save() adds.
    const int steps = undoSteps();
    panel->save();
    const KXDesignElementID saved = area->configuredClipart().designElementID();
    EXPECT_NE(saved, TWO_COLOURS);
    ASSERT_TRUE(KXDecorationRegistry::instance()->findClipart(KXJigKey(saved)));
    // Blue is now one of the new clipart's own colours, so the area no longer deviates from its
    // template.
    EXPECT_FALSE(area->clipartConfigurationHasChanges());
    EXPECT_EQ(undoSteps(), steps);
    // The template keeps the colours as they were chosen.
    EXPECT_TRUE(KXDecorationRegistry::instance()->decoration(saved)->colors().contains(QColor(Qt::blue).rgba()));
    EXPECT_TRUE(QFileInfo::exists(
        QDir(KXDecorationRegistry::userTemplateFolder()).filePath(saved.toString() + QStringLiteral(".xml"))));
}

// Unlike a clipart, a saved mask is not assigned back: one more file appears, but the photo keeps
// MASK and gains no frame.
TEST_F(ClipartSaving, ASavedMaskLeavesTheAreaAsItWas)
{
    auto* photo = qobject_cast<KXAreaFoto*>(area(left, {0, 0, 300, 300}));
    photo->setMask(MASK);
    panel->editorSelectionChanged({photo});
    // Counted before and after, so files already present do not matter. Each listing uses a new
    // QDir and reads the folder afresh.
    const QStringList before = QDir(KXDecorationRegistry::userTemplateFolder()).entryList({QStringLiteral("*.xml")});
    panel->save();
    EXPECT_EQ(photo->mask(), MASK);
    EXPECT_FALSE(photo->hasMaskFrame());
    EXPECT_EQ(QDir(KXDecorationRegistry::userTemplateFolder()).entryList({QStringLiteral("*.xml")}).size(),
              before.size() + 1);
    EXPECT_EQ(undoSteps(), 0);
}

// With nothing to save, the file lists must be identical, which is stricter than comparing their
// sizes.
TEST_F(ClipartSaving, AnAreaWithNeitherMaskNorMaskedFrameSavesNoTemplate)
{
    auto* photo = qobject_cast<KXAreaFoto*>(area(left, {0, 0, 300, 300}));
    panel->editorSelectionChanged({photo});
    const QStringList before = QDir(KXDecorationRegistry::userTemplateFolder()).entryList({QStringLiteral("*.xml")});
    panel->save();
    EXPECT_EQ(QDir(KXDecorationRegistry::userTemplateFolder()).entryList({QStringLiteral("*.xml")}), before);
    EXPECT_FALSE(photo->hasMask());
    EXPECT_EQ(undoSteps(), 0);
}

// The sections of the photo page follow the one selected photo.
class FotoDetails : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        registerDecorations();
        page = new KXDetailsWidgetFoto(nullptr);
        // The section helpers rely on isVisible(), which needs a shown page.
        page->show();
    }
    void TearDown() override
    {
        delete page;
        KXEditorAreaFixture::TearDown();
    }
    KXAreaFoto* photo(KXPage* on)
    {
        return qobject_cast<KXAreaFoto*>(area(on, {100, 100, 300, 300}));
    }
    bool maskShown() const { return page->maskGroup()->isVisible(); }
    bool frameShown() const { return page->maskedFrameGroup()->isVisible(); }

    KXDetailsWidgetFoto* page = nullptr;
};

// The masks are set before selecting, so the sections stay hidden because of the number of photos,
// not for lack of a mask.
TEST_F(FotoDetails, TwoPhotosShowNeitherSectionEvenWithMasks)
{
    KXAreaFoto* first = photo(left);
    KXAreaFoto* second = photo(right);
    first->setMask(MASK);
    second->setMask(MASK);
    select({first, second});
    EXPECT_FALSE(maskShown());
    EXPECT_FALSE(frameShown());
}

// Nothing is reselected after the first step; the page must react to the photo itself. The mask
// brings up the mask section, and a clipart on the masked photo swaps it for the frame section, so
// the two are not shown together.
TEST_F(FotoDetails, AContentChangeOfTheSelectedPhotoShowsTheFittingSection)
{
    KXAreaFoto* selected = photo(left);
    select({selected});
    EXPECT_FALSE(maskShown());
    selected->setMask(MASK);
    EXPECT_TRUE(maskShown());
    EXPECT_FALSE(frameShown());
    selected->setConfiguredClipart(KXConfiguredDecoration(TWO_COLOURS));
    EXPECT_FALSE(maskShown());
    EXPECT_TRUE(frameShown());
}

TEST_F(FotoDetails, APhotoNoLongerSelectedNoLongerChangesTheSections)
{
    KXAreaFoto* before = photo(left);
    KXAreaFoto* now = photo(right);
    select({before});
    select({now});
    // The deselected photo changes while an unmasked one is selected. A leftover connection to it
    // would bring up the mask section.
    before->setMask(MASK);
    EXPECT_FALSE(maskShown());
    select({});
    EXPECT_EQ(page->observedArea(), nullptr);
}

TEST_F(FotoDetails, ThePinsSectionFollowsTheMapFunctions)
{
    page->checkMapPinVisibility(false);
    EXPECT_FALSE(page->pinsGroup()->isVisible());
    page->checkMapPinVisibility(true);
    EXPECT_TRUE(page->pinsGroup()->isVisible());
}

TEST_F(FotoDetails, TheClipartPageEditsTheSelectedClipart)
{
    // Built before select and never handed the area directly, so it has to pick up the selection
    // by itself.
    KXDetailsWidgetClipart clipartPage(nullptr);
    auto* clipart = qobject_cast<KXAreaClipart*>(area(left, {0, 0, 100, 100}, KXAreaTypeClipart));
    clipart->setConfiguredClipart(KXConfiguredDecoration(TWO_COLOURS));
    select({clipart});
    EXPECT_EQ(clipartPage.configurationWidget()->area(), clipart);
    EXPECT_EQ(clipartPage.configurationWidget()->colorListModel()->rowCount(), 2);
}

// The quality light of the photo page shows the print quality the program
// mode reports for the selection (the editor: its worst photo): too poor
// lights the red lamp with its tooltip, an unknown quality none.
TEST_F(FotoDetails, TheQualityLightShowsTheQualityOfTheSelectedPhoto)
{
    auto* light = qobject_cast<KXQualityLight*>(KXActionRegistry::instance()->widgetAction(105));
    ASSERT_TRUE(light);
    light->setChecked(true);
    QWidget* shown = page->findChild<QWidget*>(QStringLiteral("qualityLight"));
    ASSERT_TRUE(shown);
    // Collects the numbers of all lit lamps, so comparing the list also proves that the others are
    // dark. A lamp that is not found counts as unlit.
    const auto lit = [shown] {
        QStringList lamps;
        for (int level = 0; level < 3; ++level) {
            auto* lamp = shown->findChild<QLabel*>(QStringLiteral("qualityLamp%1").arg(level));
            if (lamp && lamp->property("lit").toBool())
                lamps << QString::number(level);
        }
        return lamps;
    };

    // The signal is emitted directly and no photo is placed: the test covers the path from the
    // reported quality to the lamps, not how the quality is worked out.
    emit KXApplicationController::instance()->qualityChanged(KXQualityScale::Bad);
    EXPECT_EQ(lit(), QStringList{QStringLiteral("0")});
    EXPECT_EQ(shown->findChild<QLabel*>(QStringLiteral("qualityLamp0"))->toolTip(),
              QStringLiteral("Die Bildqualität ist für dieses Format zu gering."));

    emit KXApplicationController::instance()->qualityChanged(KXQualityScale::Good);
    EXPECT_EQ(lit(), QStringList{QStringLiteral("2")});
    // Follows Good on purpose: lamp 2 is lit at this point and must go out again.
    emit KXApplicationController::instance()->qualityChanged(KXQualityScale::Unknown);
    EXPECT_TRUE(lit().isEmpty());
}
