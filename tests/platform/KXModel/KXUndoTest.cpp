/*
 * Exercises undo and redo of a product through macros: what changes while a macro runs becomes one
 * step in the model's undo controller, while changes made outside add none. Many tests edit the
 * model inside a FunctionMacro, execute it, then undo and redo while comparing the saved document
 * or the page's area list. Others use command lists, signal spies and a guarded pointer to check
 * grouping, announcements and how long a step keeps an area alive. A separate test covers the
 * filters of the area list.
 */
#include "KXAreaAbstract.h"
#include "KXAreaClipart.h"
#include "KXAreaContent.h"
#include "KXAreaAbstractList.h"
#include "KXAreaFoto.h"
#include "KXAreaText.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroModel.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoController.h"
#include "KXUndoControllerManager.h"

#include <QPointer>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs a given function as the macro's core action, so a test can write its edits inline. The
// function's result decides whether the macro counts as successful.
class FunctionMacro : public KXMacroModel
{
public:
    FunctionMacro(KXModel* model, std::function<bool()> action) : KXMacroModel(model), myAction(std::move(action)) {}

protected:
    bool doCoreAction() override { return myAction(); }

private:
    std::function<bool()> myAction;
};

// Comparing these bytes covers whatever the saver writes, so a test need not check restored
// properties one by one.
QByteArray saved(const KXModel& model)
{
    return KXModelSaver::toDocument(model).toByteArray();
}
}

class UndoableEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setArticleId(1001);
        page = model.addScene()->addPage(2);
        area = page->addArea(KXAreaTypePhoto);
        area->setRect(QRectF(0, 0, 100, 100));
    }
    KXUndoController* undo() { return KXUndoControllerManager::controller(&model); }

    KXModel model;
    KXPage* page = nullptr;
    KXAreaAbstract* area = nullptr;
};

// SetUp() has already added a scene, a page and an area and set its rectangle, all outside a
// macro, and the count must still be 0.
TEST_F(UndoableEditing, ChangesOutsideAMacroAreNotUndoable)
{
    EXPECT_EQ(undo()->steps(), 0);
    EXPECT_FALSE(undo()->canUndo());
}

// The new text area is added in the inner macro, so undo has to revert both levels at once: one
// area before, two after, one again once undone.
TEST_F(UndoableEditing, NestedMacrosAreOneUndoStepAndUndoRedoRestoresTheSavedFile)
{
    const QByteArray before = saved(model);
    FunctionMacro outer(&model, [this] {
        area->setRect(QRectF(10, 10, 50, 50));
        FunctionMacro inner(&model, [this] {
            area->setAngle(15);
            KXBorderConfig border;
            border.setIsEnabled(true);
            area->setDecoration(KXAreaDecoration(border, KXShadowConfig(), 0.8));
            setShownContent(page->addArea(KXAreaTypeText), QStringLiteral("Hallo"));
            return true;
        });
        // The inner result becomes the outer one, so the check on outer.execute() covers both
        // macros.
        return inner.execute();
    });
    EXPECT_TRUE(outer.execute());
    const QByteArray after = saved(model);
    EXPECT_EQ(undo()->steps(), 1);
    EXPECT_EQ(page->areas().size(), 2);

    undo()->undo();
    EXPECT_EQ(saved(model), before);
    EXPECT_EQ(page->areas().size(), 1);
    undo()->redo();
    EXPECT_EQ(saved(model), after);
}

// Returning false does not roll the edit back: the content set before it stays until the step is
// undone.
TEST_F(UndoableEditing, AFailedMacroStillPushesExactlyOneStepThatCanBeUndone)
{
    const QByteArray before = saved(model);
    FunctionMacro failing(&model, [this] {
        setShownContent(area, QStringLiteral("/fotos/a.jpg"));
        return false;
    });
    EXPECT_FALSE(failing.execute());
    EXPECT_EQ(undo()->steps(), 1);
    undo()->undo();
    EXPECT_EQ(saved(model), before);

    // A macro that fails without changing anything must leave the count at the same 1 that was
    // read before the undo.
    FunctionMacro empty(&model, [] { return false; });
    EXPECT_FALSE(empty.execute());
    EXPECT_EQ(undo()->steps(), 1);
}

// The inner list runs its own macro and the content is set directly, both between beginMacro() and
// endMacro(), so they join the compound step.
TEST_F(UndoableEditing, ListOfCommandsAndCompoundMacroFormOneStep)
{
    KXMacroListOfCommands compound(&model);
    compound.beginMacro();
    KXMacroListOfCommands first(&model);
    first.add(new KXActionCommand(&model, [this] { area->setAngle(5); }, [] {}));
    first.execute();
    setShownContent(area, QStringLiteral("x"));
    compound.endMacro();
    EXPECT_EQ(undo()->steps(), 1);
}

// The removed area stood first, so undo must insert it before second rather than append it. The
// same object returns and belongs to the model again.
TEST_F(UndoableEditing, RemovedAreaComesBackInItsPlaceOnUndo)
{
    KXAreaAbstract* second = page->addArea(KXAreaTypeClipart);
    FunctionMacro remove(&model, [this] {
        page->removeArea(area);
        return true;
    });
    remove.execute();
    EXPECT_EQ(page->areas(), KXAreaAbstractList{second});
    undo()->undo();
    EXPECT_EQ(page->areas(), (KXAreaAbstractList{area, second}));
    EXPECT_EQ(area->model(), &model);
}

// The QPointer turns null when the area is deleted, which shows who keeps it alive: the undone
// step does, until another macro replaces that step.
TEST_F(UndoableEditing, APutAreaLeavesOnUndoReturnsOnRedoAndGoesWithItsDroppedStep)
{
    QPointer<KXAreaAbstract> added;
    FunctionMacro put(&model, [this, &added] {
        added = page->addArea(KXAreaTypePhoto);
        return true;
    });
    put.execute();
    EXPECT_EQ(page->areas(), (KXAreaAbstractList{area, added}));
    undo()->undo();
    EXPECT_EQ(page->areas(), KXAreaAbstractList{area});
    ASSERT_TRUE(added) << "the undone step holds the area";
    undo()->redo();
    EXPECT_EQ(page->areas(), (KXAreaAbstractList{area, added}));
    EXPECT_EQ(added->page(), page);
    undo()->undo();
    FunctionMacro other(&model, [this] {
        area->setAngle(5);
        return true;
    });
    other.execute();
    EXPECT_FALSE(added) << "a new step drops the undone one, and the area with it";
    EXPECT_EQ(page->areas(), KXAreaAbstractList{area});
}

// Both areas are made without a page and handed over in one call. The page signals once for the
// pair, not once per area, and once more when undo takes them off.
TEST_F(UndoableEditing, PreparedAreasGoOnTogetherInTheirOrderAndLeaveTogether)
{
    const KXAreaAbstractList made{new KXAreaFoto(), new KXAreaText(KXAreaTypeText)};
    QSignalSpy announced(page, &KXPage::areasChanged);
    FunctionMacro put(&model, [this, &made] {
        page->addPreparedAreas(made);
        return true;
    });
    put.execute();
    const KXAreaAbstractList all{area, made.at(0), made.at(1)};
    EXPECT_EQ(page->areas(), all);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(undo()->steps(), 1);
    undo()->undo();
    EXPECT_EQ(page->areas(), KXAreaAbstractList{area});
    EXPECT_EQ(announced.count(), 2);
    undo()->redo();
    EXPECT_EQ(page->areas(), all);
    EXPECT_EQ(made.at(1)->page(), page);
}

// Emptying pages by area kind (as leaving a product does): each page tells
// of its change once, whatever it held; undo puts every area back in its
// place, between the areas that stayed.
TEST_F(UndoableEditing, AreasRemovedByKindLeaveEachPageInOneGoAndComeBackInTheirPlaces)
{
    // Photos alternate with other kinds: photo, text, photo, clipart, photo. Undo therefore has to
    // put them back at positions 0, 2 and 4, which appending would not achieve.
    KXAreaAbstract* text = page->addArea(KXAreaTypeText);
    KXAreaAbstract* second = page->addArea(KXAreaTypePhoto);
    KXAreaAbstract* clipart = page->addArea(KXAreaTypeClipart);
    KXAreaAbstract* third = page->addArea(KXAreaTypePhoto);
    KXPage* other = model.scenes().first()->addPage(3);
    KXAreaAbstract* otherPhoto = other->addArea(KXAreaTypePhoto);
    const KXAreaAbstractList before = page->areas();
    QSignalSpy announced(page, &KXPage::areasChanged);
    QSignalSpy otherAnnounced(other, &KXPage::areasChanged);

    KXMacroListOfCommands macro(&model);
    macro.add(new KXUndoCommandPageRemoveArea(&model, {page, other}, KXAreaTypePhoto, 4, true));
    macro.execute();
    EXPECT_EQ(page->areas(), (KXAreaAbstractList{text, clipart}));
    EXPECT_TRUE(other->areas().isEmpty());
    // Three photos left this page and one left the other, yet both pages signal once.
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(otherAnnounced.count(), 1);

    undo()->undo();
    EXPECT_EQ(page->areas(), before);
    EXPECT_EQ(other->areas(), KXAreaAbstractList{otherPhoto});
    undo()->redo();
    EXPECT_EQ(page->areas(), (KXAreaAbstractList{text, clipart}));
    // Undoing again after a redo shows that the positions survive a full round trip.
    undo()->undo();
    EXPECT_EQ(page->areas(), before);
    EXPECT_EQ(second->page(), page);
    EXPECT_EQ(third->page(), page);
}

TEST_F(UndoableEditing, UndoStateIsAnnounced)
{
    QSignalSpy canUndo(undo(), &KXUndoController::canUndoChanged);
    FunctionMacro change(&model, [this] {
        area->setAngle(90);
        return true;
    });
    change.execute();
    // Fatal on purpose, since last() must not be called on an empty spy.
    ASSERT_FALSE(canUndo.isEmpty());
    EXPECT_TRUE(canUndo.last().at(0).toBool());
    EXPECT_TRUE(model.isModified());
}

// Kinds combine as bits, and false as second argument turns the filter round. Just the photo was
// given content, so three of the four areas count as empty.
TEST(AreaList, FilterKeepsOrDropsTheKinds)
{
    KXAreaFoto photo;
    KXAreaText text(KXAreaTypeText), text2(KXAreaTypeText2);
    KXAreaClipart clipart;
    photo.setFoto(KXFoto(QStringLiteral("a.jpg")));
    const KXAreaAbstractList all{&photo, &text, &text2, &clipart};
    EXPECT_EQ(all.filter(KXAreaTypeText | KXAreaTypeText2), (KXAreaAbstractList{&text, &text2}));
    EXPECT_EQ(all.filter(KXAreaTypePhoto, false), (KXAreaAbstractList{&text, &text2, &clipart}));
    EXPECT_EQ(all.filter(KXAreaTypePhoto).withContent(), KXAreaAbstractList{&photo});
    EXPECT_EQ(all.withoutContent().size(), 3);
}

TEST(UndoableEditingSafety, AMacroLeftOpenOnADeletedProductEndsQuietly)
{
    auto* model = new KXModel();
    {
        // The inner scope makes the list's destructor run after the model is deleted, with the
        // macro still open. Reaching SUCCEED() is the whole check.
        KXMacroListOfCommands open(model);
        open.beginMacro();
        delete model;
    }
    SUCCEED();
}

// Two appended double pages take the scenes from 1 to 3. The counter is connected after SetUp(),
// so the four resets come from the two appends and their undo together.
TEST_F(UndoableEditing, UndoingAPageCountChangeResetsTheDoublePageList)
{
    int resets = 0;
    QObject::connect(&model, &KXModel::modelReset, [&resets] { ++resets; });
    FunctionMacro grow(&model, [this] {
        model.appendDoublePage();
        model.appendDoublePage();
        return true;
    });
    grow.execute();
    EXPECT_EQ(model.scenes().size(), 3);
    undo()->undo();
    EXPECT_EQ(model.scenes().size(), 1);
    EXPECT_EQ(resets, 4);
}
