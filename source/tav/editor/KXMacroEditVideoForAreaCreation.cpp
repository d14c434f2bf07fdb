#include "KXMacroEditVideoForAreaCreation.h"

#include "KXAreaCreationController.h"
#include "KXAreaFoto.h"
#include "KXMacroEditContentFoto.h"
#include "KXMacroFillEmptyFotoAreas.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"

namespace {
const int EMPTY = 1;
const int OFFSET_STEPS = 8;
const double OFFSET_STEP = 0.125;

// Shared by all instances for the whole run.
int positionCounter = 0;
}

KXMacroEditVideoForAreaCreation::KXMacroEditVideoForAreaCreation(const KXFoto& video, KXScene* scene)
    : KXMacroModel(scene ? scene->model() : nullptr), myScene(scene), myVideo(video)
{
}

KXMacroEditVideoForAreaCreation::~KXMacroEditVideoForAreaCreation() = default;

void KXMacroEditVideoForAreaCreation::resetPositionCounter()
{
    positionCounter = 0;
}

KXPhotoFunPosition KXMacroEditVideoForAreaCreation::nextPosition() const
{
    KXPhotoFunPosition position = KXPhotoFunController::instance()->areaCreationController()->findNewAreaPosition(
        KXPhotoFunPosition(), KXAreaTypePhoto, myScene);
    const QRectF scene = myScene->sceneRect();
    position.setRect(position.rect().translated(positionCounter * OFFSET_STEP * scene.width(),
                                                positionCounter * OFFSET_STEP * scene.height()));
    positionCounter = positionCounter + 1 >= OFFSET_STEPS ? 0 : positionCounter + 1;
    return position;
}

bool KXMacroEditVideoForAreaCreation::doCoreAction()
{
    if (!myScene)
        return false;
    const QList<KXAreaFoto*> empty = myScene->areas().filter(KXAreaTypePhoto, EMPTY, true).filter<KXAreaFoto>();
    KXAreaFoto* target = nullptr;
    if (!empty.isEmpty()) {
        target = empty.first();
        // Filled on the empty area's own page: on the double page's first
        // usable page, when the area lies on another one, the video would go
        // to no area (or another) and the edit open on an empty one.
        KXMacroFillEmptyFotoAreas(true, target->page(), target, KXFotoList{myVideo}).execute();
    } else {
        const KXAreaAbstractList created =
            KXPhotoFunController::instance()->areaCreationController()->createAndFill(KXFotoList{myVideo}, nextPosition());
        const QList<KXAreaFoto*> photoAreas = created.filter<KXAreaFoto>();
        target = photoAreas.value(0);
    }
    if (!target)
        return false;
    return KXMacroEditContentFoto(target).execute();
}
