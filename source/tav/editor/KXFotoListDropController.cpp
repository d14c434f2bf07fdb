/*
 * Carries a drop through three steps: preDropTask picks a video for later editing and reduces the
 * photo list, the subclass's drop places what is left, and postDropTask finds the area showing the
 * video and opens its editing. The steps share myFotos and myFoto, so their order matters. The
 * other methods are helpers for subclasses: filling empty areas, automatic layout, selection and
 * the help for maps.
 */
#include "KXFotoListDropController.h"

#include "KXActionRegistry.h"
#include "KXAreaAbstract.h"
#include "KXAreaCreationController.h"
#include "KXAutoLayoutController.h"
#include "KXDialogController.h"
#include "KXFotoAccess.h"
#include "KXFotoChecker.h"
#include "KXFotoSafeContainer.h"
#include "KXMacroFillEmptyFotoAreas.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXProactiveHelpController.h"
#include "KXRequestEditor.h"
#include "KXScene.h"
#include "KXVideo.h"

#include <QAction>

namespace {
const int GEO_LOOKUP_PRIORITY = 4;
const int MAPS_ADVICE = 23;
const int MAPS_HELP_ACTION = 1177;
}

KXFotoListDropController::KXFotoListDropController(const KXFotoList& fotos) : myFotos(fotos) {}

KXFotoListDropController::~KXFotoListDropController() = default;

KXModel* KXFotoListDropController::targetModel() const
{
    return KXPhotoFunController::instance()->model();
}

void KXFotoListDropController::run()
{
    if (myFotos.isEmpty() || !targetPage())
        return;
    // This step can leave myFotos empty, and drop is called even then, so implementations must
    // cope with an empty list.
    preDropTask();
    drop();
    postDropTask();
}

void KXFotoListDropController::preDropTask()
{
    // myFoto is chosen from the full list, before the steps below take photos out. If it is not
    // valid, postDropTask has nothing to do.
    if (targetModel()->qrCodeAllowed())
        myFoto = KXRequestEditor::instance()->warnVideosToLong(myFotos);
    else
        myFoto = myFotos.filterVideos(true).value(0);
    KXFotoSafeContainer* safe = KXPhotoFunController::instance()->currentSafeContainer();
    if (safe)
        myFotos = safe->excludeSafeChildren(myFotos);
    myFotos = KXFotoChecker::checkVariousThingsAbout(myFotos, safe, nullptr);
}

void KXFotoListDropController::postDropTask()
{
    if (!myFoto.isValid())
        return;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    const KXVideo video = KXVideo::create(myFoto, false);
    for (KXScene* scene : targetModel()->allScenes()) {
        // Areas holding the video itself come first. Only if the scene has none are its photo
        // areas searched for a frame of the same video, and the first match ends that search.
        KXAreaAbstractList showing = scene->areas().filter(myFoto);
        // A new area shows the video by a photo of one of its frames.
        for (KXAreaAbstract* area : scene->areas().filter(KXAreaTypePhoto)) {
            if (showing.isEmpty() && KXFotoAccess::isVideoFrame(area->foto())
                && KXVideo::create(area->foto(), true) == video)
                showing << area;
        }
        if (showing.isEmpty())
            continue;
        // The scene is brought up before its area is edited. Returning here means one drop opens
        // one editor, even if several scenes show the video.
        editor->pageNavigationController()->gotoScene(scene);
        editor->dialogController()->editContent(showing.first());
        return;
    }
}

int KXFotoListDropController::fillExistingAreas(KXAreaAbstract* first)
{
    // Nothing to fill leaves no empty step in the undo history.
    KXMacroFillEmptyFotoAreas fill(true, targetPage(), first, myFotos);
    // The smaller number limits the result: 5 photos for 3 empty areas give 3, 2 photos for 3
    // areas give 2. It is taken before execute runs.
    const int placed = qMin(int(fill.targetAreas().size()), int(myFotos.size()));
    if (placed > 0)
        fill.execute();
    return placed;
}

void KXFotoListDropController::handleOptionalGeoMapStuff()
{
    if (myFotos.size() != 1 || !targetPage() || !targetModel()->geoMapsAllowed())
        return;
    const KXFoto& foto = myFotos.first();
    if (KXFotoAccess::isVideo(foto) || !foto.isValid())
        return;
    const KXGeoPosition position = KXFotoAccess::geoPosition(foto, GEO_LOOKUP_PRIORITY, false);
    if (position.isValid())
        optionallyShowProactiveHelpForGeoMaps(position);
}

void KXFotoListDropController::optionallyShowProactiveHelpForGeoMaps(const KXGeoPosition& position)
{
    const QString text = QStringLiteral("%1").arg(position.toString(true));
    // The position is filled into the advice before the action below asks for the help.
    KXProactiveHelpController::instance()->updatePlaceHolderText(MAPS_ADVICE, QStringLiteral("####GEO_COORDS####"),
                                                                 text);
    // Emitting the signal directly, instead of calling trigger(), reaches the connected slots even
    // while the action is disabled.
    if (QAction* help = KXActionRegistry::instance()->action(MAPS_HELP_ACTION))
        emit help->triggered(true);
}

void KXFotoListDropController::fireAutoLayout()
{
    // isAutolayoutActive also covers a missing controller, so the pointer used below is not null.
    if (KXPage* page = targetPage(); page && isAutolayoutActive() && !myFotos.isEmpty())
        autoLayoutController()->fire(page, QString(), nullptr, true);
}

void KXFotoListDropController::selectArea(KXAreaAbstract* area)
{
    // Null is accepted and leaves the current selection as it is.
    if (area)
        KXPhotoFunController::instance()->selectAreas(KXAreaAbstractList{area});
}

bool KXFotoListDropController::isAutolayoutActive() const
{
    const KXAutoLayoutController* layout = autoLayoutController();
    return layout && layout->isActive();
}

KXAutoLayoutController* KXFotoListDropController::autoLayoutController() const
{
    return KXPhotoFunController::instance()->autoLayoutController();
}

KXAreaCreationController* KXFotoListDropController::areaCreationController() const
{
    return KXPhotoFunController::instance()->areaCreationController();
}
