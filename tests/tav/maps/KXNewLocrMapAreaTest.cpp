/*
 * Tests how KXAreaCreationController puts a new map area on a double page, once through a dialog
 * and once at a position given in code. A shared fixture builds a fresh model with two pages and
 * opens it in the program-wide editor. The parameterised test scripts the dialog's answer, starts
 * the creation, then compares pages, selection, details dock and undo stack with the expectations
 * of its case. The second test passes place and map section directly and checks what happens to a
 * photo area already there.
 */
#include "KXAreaContent.h"
#include "KXAreaCreationController.h"
#include "KXAreaLocrMap.h"
#include "KXDetailsDockWidget.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXLegacyMapFixture.h"
#include "KXLegacyWebTestSupport.h"
#include "KXLocrMapDialog.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The empty photo area a new map takes the place of; its size is not whole.
const QRectF EMPTY_PLACE(100.4, 200, 800.4, 600.6);

// A double page of two pages of 3000 × 2000 open in the editor.
class KXNewLocrMapAreaFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registering the list type lets Qt carry it in queued signals and in variants.
        qRegisterMetaType<KXAreaAbstractList>();
        KXPromptScript::reset();
        model = new KXModel();
        KXScene* scene = model->addScene();
        left = scene->addPage(2);
        right = scene->addPage(2);
        left->setSize(QSizeF(3000, 2000));
        right->setSize(QSizeF(3000, 2000));
        editor->setModel(model);
        editor->pageNavigationController()->gotoScene(scene);
    }
    void TearDown() override
    {
        // The editor is a singleton that outlives each test, so it has to let go of this test's
        // model before the next SetUp hands it a new one.
        editor->setModel(nullptr);
        // No event loop runs here, so objects released with deleteLater would otherwise linger
        // into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // Leaving out the content gives the empty photo area the tests expect to be replaced; a file
    // name gives a filled one.
    KXAreaAbstract* addArea(KXPage* page, const QRectF& rect, const QString& content = QString())
    {
        KXAreaAbstract* area = page->addArea(KXAreaTypePhoto);
        area->setRect(rect);
        setShownContent(area, content);
        return area;
    }
    // Collects from both pages, left first, so a map that landed on the wrong page is still
    // counted.
    QList<KXAreaLocrMap*> maps() const
    {
        return left->areas().filter<KXAreaLocrMap>() + right->areas().filter<KXAreaLocrMap>();
    }
    int steps() const { return model->undoController()->steps(); }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* model = nullptr;
    KXPage* left = nullptr;
    KXPage* right = nullptr;
    KXAreaCreationController creation;
};

// The interactive creation: where the map goes, what the dialog is given,
// and what an answer leaves behind.
struct InteractiveCase
{
    // Becomes part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    bool selectEmptyPhotoArea;
    bool pagesLocked;
    // Matters only if the dialog appears; with locked pages the answer is never asked for.
    bool accepted;
    bool dialogShown;
    bool mapMade;
};

// Adding the parameter in a subclass keeps the plain fixture usable for TEST_F.
class KXNewLocrMapAreaTest : public KXNewLocrMapAreaFixture, public ::testing::WithParamInterface<InteractiveCase>
{
};

TEST_P(KXNewLocrMapAreaTest, NewLegacyMap)
{
    const InteractiveCase& c = GetParam();
    const KXLocrMapConfig chosen = KXLegacyMapFixture::section(50.3, 8.0, 49.8, 8.9);
    KXAreaAbstract* empty = addArea(right, EMPTY_PLACE);
    const KXAreaDecoration framed(KXBorderConfig(), KXShadowConfig(), 0.5);
    empty->setDecoration(framed);
    addArea(left, QRectF(0, 0, 100, 100), QStringLiteral("voll.jpg"));
    if (c.selectEmptyPhotoArea)
        editor->selectAreas(KXAreaAbstractList{empty});
    left->setSafetyMargins(QMarginsF(10, 20, 30, 40));
    left->setLocked(c.pagesLocked);
    right->setLocked(c.pagesLocked);
    // Drops the steps recorded while preparing the pages, so that the count below covers the
    // creation alone.
    model->undoController()->clearUndoStack();

    KXLocrMapConfig proposed;
    // The lambda holds references to locals of this test, so it may only be called while the test
    // body runs. A prompt with any other dialog is cancelled.
    KXRequest::setAnswerer([&](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXLocrMapDialog*>(prompt.dialog);
        if (!dialog)
            return KXPromptAnswer::cancelled();
        // Has to be read before setMapConfig overwrites what the controller proposed.
        proposed = dialog->getMapConfig();
        if (!c.accepted)
            return KXPromptAnswer::cancelled();
        dialog->setMapConfig(chosen);
        return KXPromptAnswer::acceptedDialog();
    });
    // The details dock lives as long as the program, as it does in the program.
    KXDetailsDockWidget* dock = KXDetailsDockWidgetManager::instance()->createWidget(nullptr);
    // Starts from a different panel, so that a switch to the map details, or its absence after a
    // cancel, can be seen.
    dock->raise(KXDetailsDockWidget::SceneBookDetail);

    creation.newLocrMapArea();

    EXPECT_EQ(KXRequest::recordedPrompts().size(), c.dialogShown ? 1 : 0);
    if (c.dialogShown) {
        // No photo of the double page tells where it was taken.
        EXPECT_EQ(proposed.boundingBox(), KXGeoPositionRect::europeanUnion());
        // The print size is whole: 800.4 × 600.6 becomes 800 × 601. Without a selection it is the
        // left page less its margins: 3000 - 10 - 30 = 2960 by 2000 - 20 - 40 = 1940.
        EXPECT_EQ(proposed.printSize(), c.selectEmptyPhotoArea ? QSizeF(800, 601) : QSizeF(2960, 1940));
    }
    const QList<KXAreaLocrMap*> made = maps();
    // Must be an ASSERT, since first() below needs a list that is not empty.
    ASSERT_EQ(made.size(), c.mapMade ? 1 : 0);
    if (!c.mapMade) {
        EXPECT_EQ(steps(), 0);
        EXPECT_TRUE(right->areas().contains(empty));
        EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::SceneBookDetail);
        return;
    }
    KXAreaLocrMap* map = made.first();
    EXPECT_EQ(map->areaType(), KXAreaTypeLegacyMap);
    EXPECT_EQ(map->mapConfig(), chosen);
    EXPECT_TRUE(map->trackSelection().tracks().isEmpty());
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{map});
    EXPECT_EQ(dock->currentStackItem(), KXDetailsDockWidget::MapsDetail);
    // Replacing the photo area and adding the map count as one step, which is why a single undo
    // below restores everything.
    EXPECT_EQ(steps(), 1);
    if (c.selectEmptyPhotoArea) {
        EXPECT_EQ(map->page(), right);
        // The area keeps the fractional rectangle; only the proposed print size was rounded.
        EXPECT_EQ(map->rect(), EMPTY_PLACE);
        EXPECT_EQ(map->decoration(), framed);
        EXPECT_FALSE(right->areas().contains(empty));
    } else {
        EXPECT_EQ(map->page(), left);
        EXPECT_EQ(map->rect(), QRectF(10, 20, 2960, 1940));
        EXPECT_EQ(map->decoration(), KXAreaDecoration());
        EXPECT_TRUE(right->areas().contains(empty));
    }
    model->undoController()->undo();
    EXPECT_TRUE(maps().isEmpty());
    // Compares pointers: undo has to bring back the same area object, not a copy. Where nothing
    // was replaced, it simply has to be there still.
    EXPECT_TRUE(right->areas().contains(empty));
}

// The cases cover both places for an accepted map, a cancelled dialog, and locked pages, where no
// dialog opens even though an empty area is selected.
INSTANTIATE_TEST_SUITE_P(
    Answers, KXNewLocrMapAreaTest,
    ::testing::Values(InteractiveCase{"acceptedInPlaceOfTheSelectedEmptyPhotoArea", true, false, true, true, true},
                      InteractiveCase{"acceptedOverTheFirstPage", false, false, true, true, true},
                      InteractiveCase{"cancelled", true, false, false, true, false},
                      InteractiveCase{"noPageTakesAMap", true, true, true, false, false}),
    [](const ::testing::TestParamInfo<InteractiveCase>& info) { return std::string(info.param.name); });

// A map at a given place takes the place of an empty photo area there and
// leaves a filled one alone.
TEST_F(KXNewLocrMapAreaFixture, MapAtAPositionReplacesOnlyTheEmptyPhotoAreaThere)
{
    KXAreaAbstract* empty = addArea(right, EMPTY_PLACE);
    KXAreaAbstract* filled = addArea(left, QRectF(100, 100, 500, 400), QStringLiteral("voll.jpg"));
    const KXLocrMapConfig section = KXLegacyMapFixture::section(50.3, 8.0, 49.8, 8.9);
    // Both points lie within the section: 50.0 and 50.11 between 49.8 and 50.3, 8.27 and 8.68
    // between 8.0 and 8.9.
    const KXGPXTrackSelection tracks(QList<KXGPXTrack>{
        KXGPXTrack(QStringLiteral("Rhein"), {KXGeoPosition(50.0, 8.27), KXGeoPosition(50.11, 8.68)})});

    // Nothing was selected beforehand, so the empty area is found by the position alone.
    KXAreaAbstract* onEmpty = creation.newLocrMapArea(KXPhotoFunPosition(right, EMPTY_PLACE, 0), section);
    KXAreaAbstract* onFilled =
        creation.newLocrMapArea(KXPhotoFunPosition(left, QRectF(150, 150, 300, 200), 0), section, tracks);

    ASSERT_NE(onEmpty, nullptr);
    ASSERT_NE(onFilled, nullptr);
    EXPECT_FALSE(right->areas().contains(empty));
    EXPECT_TRUE(left->areas().contains(filled));
    EXPECT_EQ(qobject_cast<KXAreaLocrMap*>(onEmpty)->mapConfig(), section);
    EXPECT_EQ(onFilled->rect(), QRectF(150, 150, 300, 200));
    EXPECT_EQ(qobject_cast<KXAreaLocrMap*>(onFilled)->trackSelection(), tracks);
    // The second creation replaces the selection rather than adding to it.
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{onFilled});
}

} // namespace
