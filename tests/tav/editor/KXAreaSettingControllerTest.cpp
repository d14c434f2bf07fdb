/*
 * Checks the controller that sets photo correction, custom colour, spot colour and spelling
 * highlight on areas. The fixture builds a model of two double pages, hands it to the shared
 * editor and keeps the outermost pages, so a test can tell apart what reaches the selection, the
 * double page on show or the whole model. A test adds areas, empties the undo stack, which
 * showAndSelect does along with choosing the double page and the selection, then calls the
 * controller and checks the areas and the step count.
 */
#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaSettingController.h"
#include "KXAreaText.h"
#include "KXCustomCardColorConfig.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTextFormatController.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
const int NORMAL_PAGE = 8;
// Two optimisation flags of KXABOUsageIndicator.
const int FACES = 1;
const int SKY = 2;
}

class AreaSettingController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = new KXModel();
        for (int i = 0; i < 2; ++i) {
            KXScene* scene = model->addScene();
            scene->addPage(NORMAL_PAGE);
            scene->addPage(NORMAL_PAGE);
        }
        first = model->allScenes().at(0)->leftPage();
        last = model->allScenes().at(1)->rightPage();
        editor->setModel(model);
    }

    void TearDown() override
    {
        // Takes the model away from the editor first and then runs the deferred deletions by hand,
        // because no event loop turns between tests and objects given to deleteLater would
        // otherwise pile up.
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    KXAreaAbstract* photo(KXPage* page, int aboUsage, bool withFoto = true, int kind = KXAreaTypePhoto)
    {
        auto* area = page->addArea<KXAreaFotoAbstract>(kind);
        if (withFoto)
            area->setFoto(KXFoto(QStringLiteral("/fotos/%1.jpg").arg(area->areaId())));
        area->setABOUsage(aboUsage);
        return area;
    }

    // The stack is cleared so that steps() counts only what the controller does afterwards. With
    // an empty list the scene still becomes the current double page, which is what the colour
    // tests need.
    void showAndSelect(KXScene* scene, const KXAreaAbstractList& areas)
    {
        model->undoController()->clearUndoStack();
        editor->graphicsPagesView()->setPageBundle(scene);
        editor->graphicsPagesView()->selectAreas(areas);
    }

    int steps() const { return model->undoController()->steps(); }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXAreaSettingController controller;
    KXModel* model = nullptr;
    KXPage* first = nullptr;
    KXPage* last = nullptr;
};

// Flags are matched by bit: FACES | SKY is 3 and contains FACES, so that photo is switched on,
// while SKY alone is not. The photos sit on different double pages, yet the change must remain one
// undo step.
TEST_F(AreaSettingController, OptimisationForAllPhotosLikeIgnoresAreasWithoutPhoto)
{
    KXAreaAbstract* faces = photo(first, FACES);
    KXAreaAbstract* facesAndSky = photo(last, FACES | SKY, true, KXAreaTypePhotoBackground);
    KXAreaAbstract* sky = photo(last, SKY);
    KXAreaAbstract* emptyWithFaces = photo(first, FACES, false);
    model->undoController()->clearUndoStack();

    EXPECT_TRUE(controller.existFotoAreasWithABOSettings(FACES));
    photo(first, 4, false);
    EXPECT_FALSE(controller.existFotoAreasWithABOSettings(4));

    controller.setABOStatusForFotosLike(FACES, true);

    EXPECT_TRUE(faces->abkEnabled());
    EXPECT_TRUE(facesAndSky->abkEnabled());
    EXPECT_FALSE(sky->abkEnabled());
    EXPECT_FALSE(emptyWithFaces->abkEnabled());
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_FALSE(faces->abkEnabled());
    EXPECT_FALSE(facesAndSky->abkEnabled());
}

TEST_F(AreaSettingController, CorrectionOfTheSelectionOrOfOneNumberedAreaChangesOnlyPhotos)
{
    KXAreaAbstract* selectedPhoto = photo(first, 0);
    KXAreaAbstract* text = first->addArea(KXAreaTypeText);
    KXAreaAbstract* other = photo(last, 0);
    showAndSelect(model->allScenes().at(0), {selectedPhoto, text});

    controller.setABKOnAreas(true);
    EXPECT_TRUE(selectedPhoto->abkEnabled());
    EXPECT_FALSE(text->abkEnabled());
    EXPECT_FALSE(other->abkEnabled());

    // Areas are reached by number here, even on a double page that is not on show. The call for
    // the text changes nothing and adds no step, so the total stays at two.
    controller.setABKOnArea(other->areaId(), true);
    controller.setABKOnArea(text->areaId(), true);
    EXPECT_TRUE(other->abkEnabled());
    EXPECT_FALSE(text->abkEnabled());
    EXPECT_EQ(steps(), 2);
}

class CustomColor : public AreaSettingController, public ::testing::WithParamInterface<QColor>
{
};

TEST_P(CustomColor, ColoursEveryAreaOfTheCurrentDoublePageAsOneStep)
{
    const QColor chosen = GetParam();
    // An invalid colour stands for the first entry of the configured list, whose second part is
    // the colour.
    const QColor expected = chosen.isValid() ? chosen : KXCustomCardColorConfig::instance()->colors().first().second;
    const KXAreaAbstractList shown{first->addArea(KXAreaTypeClipart), model->allScenes().at(0)->rightPage()->addArea(KXAreaTypeText)};
    KXAreaAbstract* elsewhere = last->addArea(KXAreaTypeClipart);
    showAndSelect(model->allScenes().at(0), {});

    controller.setCustomColor(chosen);

    for (KXAreaAbstract* area : shown)
        EXPECT_EQ(area->customColor(), expected);
    EXPECT_FALSE(elsewhere->customColor().isValid());
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_FALSE(shown.first()->customColor().isValid());
}

INSTANTIATE_TEST_SUITE_P(Colours, CustomColor, ::testing::Values(QColor(10, 20, 30), QColor()));

TEST_F(AreaSettingController, AnInvalidColourWithoutAColourListChangesNothing)
{
    const KXNamedColorList kept = KXCustomCardColorConfig::instance()->colors();
    // With the list empty there is no colour to fall back on. The configuration is a shared
    // instance, so the list is put back before the checks.
    KXCustomCardColorConfig::instance()->setColors({});
    KXAreaAbstract* area = first->addArea(KXAreaTypeClipart);
    showAndSelect(model->allScenes().at(0), {});

    controller.setCustomColor(QColor());
    KXCustomCardColorConfig::instance()->setColors(kept);

    EXPECT_FALSE(area->customColor().isValid());
    EXPECT_EQ(steps(), 0);
}

TEST_F(AreaSettingController, SpotColourReachesOnlyTheSelectedTexts)
{
    KXAreaAbstract* picture = photo(first, 0);
    KXAreaAbstract* text = first->addArea(KXAreaTypeText);
    KXAreaAbstract* secondText = first->addArea(KXAreaTypeText2);
    KXAreaAbstract* unselectedText = first->addArea(KXAreaTypeText);
    showAndSelect(model->allScenes().at(0), {picture, text, secondText});
    QSignalSpy refreshed(KXTextFormatController::instance(), &KXTextFormatController::textControlsUpdated);

    controller.enableSpotColor(true);

    EXPECT_FALSE(picture->spotColorApplied());
    EXPECT_TRUE(text->spotColorApplied());
    EXPECT_TRUE(secondText->spotColorApplied());
    EXPECT_FALSE(unselectedText->spotColorApplied());
    // Two texts change, but the text controls are told to refresh only once for the whole call.
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_EQ(steps(), 1);

    showAndSelect(model->allScenes().at(0), {});
    // Nothing is selected any more, so switching off must not reach the text that still has the
    // spot colour.
    controller.enableSpotColor(false);
    EXPECT_TRUE(text->spotColorApplied());
    EXPECT_EQ(steps(), 0);
}

// The second text lies on a double page that is not on show and nothing is selected, so the
// setting has to go through the whole model.
TEST_F(AreaSettingController, SpellCheckHighlightingReachesEveryPageAndIsNoUndoStep)
{
    const QList<KXAreaText*> texts{first->addArea<KXAreaText>(KXAreaTypeText), last->addArea<KXAreaText>(KXAreaTypeText2)};
    showAndSelect(model->allScenes().at(0), {});

    controller.setSyntaxHighlightingEnabled(false);

    for (KXAreaText* text : texts)
        EXPECT_FALSE(text->syntaxHighlightingEnabled());
    EXPECT_EQ(steps(), 0);
}
