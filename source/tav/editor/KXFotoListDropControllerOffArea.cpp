#include "KXFotoListDropControllerOffArea.h"

#include "KXActionRegistry.h"
#include "KXAreaAbstract.h"
#include "KXAreaCreationController.h"
#include "KXManyFotosTargetSelectionDialog.h"
#include "KXMacroAdaptDecorations.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXModelBaseSettings.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRequestEditor.h"
#include "KXScene.h"

#include <QAction>

namespace {
const int MANY_FOTOS = 5;
const int MIN_MEANINGFUL_FOTOS = 3;
const int PHOTO_BOOK_CLASS = 1;
const int FOTOS_DROPPED_OFF_AREA_ACTION = 1176;
const int DEFAULT_DECORATION = 2;
const int ADAPTED_DECORATION = 4;
}

KXFotoListDropControllerOffArea::KXFotoListDropControllerOffArea(const KXFotoList& fotos,
                                                                 const KXPhotoFunPosition& position)
    : KXFotoListDropController(fotos), myPosition(position)
{
}

void KXFotoListDropControllerOffArea::drop()
{
    const int count = fotoCount();
    if (count < MANY_FOTOS) {
        const KXAreaAbstractList empty = emptyFotoAreasOnPage();
        if (isAutolayoutActive() && empty.size() >= count)
            fillExistingAreas(empty.value(0));
        else
            createAreasOnCurrentPage(myPosition);
    } else if (targetModel()->hasArticleClass(KXArticleClass(PHOTO_BOOK_CLASS))) {
        dropManyFotosApplyingStyle();
    } else {
        const int limit = maximumMeaningfulFotosOnOnePage();
        if (count > limit)
            KXRequestEditor::instance()->warnToManyFotosInDropEvent(limit, fotos());
        else
            makeCollage();
    }
    onFotosDroppedOffArea();
}

int KXFotoListDropControllerOffArea::maximumMeaningfulFotosOnOnePage() const
{
    KXPage* page = targetPage();
    const QSize usable = page && page->scene() ? page->scene()->usableSize() : QSize();
    const double share = (usable.height() / 100.0) * (usable.width() / 100.0) / 20.0;
    const int limit = (int(share) / 10) * 10;
    return qMax(limit, MIN_MEANINGFUL_FOTOS);
}

void KXFotoListDropControllerOffArea::createAreasOnCurrentPage(const KXPhotoFunPosition& position)
{
    KXPage* page = targetPage();
    KXAreaCreationController* creation = areaCreationController();
    // Nothing to place leaves no empty step in the undo history.
    if (fotos().isEmpty() || !page || !creation)
        return;
    KXMacroListOfCommands macro(page->model());
    macro.beginMacro();
    const KXAreaAbstractList existing = findSomeFotoAreas();
    const KXAreaAbstractList created = creation->createAndFill(fotos(), position);
    rescueDecorations(existing, created);
    handleOptionalGeoMapStuff();
    fireAutoLayout();
    macro.endMacro();
    selectArea(created.isEmpty() ? nullptr : created.last());
}

void KXFotoListDropControllerOffArea::rescueDecorations(const KXAreaAbstractList& existing,
                                                        const KXAreaAbstractList& created)
{
    KXModelBaseSettings* settings = KXModelBaseSettings::instance();
    switch (settings->currentAutoDecorationConfig()) {
    case DEFAULT_DECORATION:
        applyDecoration(settings->defaultAreaDecoration(), created);
        break;
    case ADAPTED_DECORATION:
        KXMacroAdaptDecorations(existing, created).execute();
        break;
    default:
        applyDecoration(KXAreaDecoration(), created);
        break;
    }
}

void KXFotoListDropControllerOffArea::applyDecoration(const KXAreaDecoration& decoration,
                                                      const KXAreaAbstractList& areas)
{
    if (areas.isEmpty())
        return;
    KXMacroListOfCommands macro(areas.first()->model());
    macro.beginMacro();
    for (KXAreaAbstract* area : areas)
        area->setDecoration(decoration);
    macro.endMacro();
}

KXAreaAbstractList KXFotoListDropControllerOffArea::findSomeFotoAreas() const
{
    // Pins are no design areas of their own here, so none need leaving out.
    KXPage* page = targetPage();
    return page ? page->findSomeAreas(KXAreaTypePhoto) : KXAreaAbstractList();
}

KXAreaAbstractList KXFotoListDropControllerOffArea::emptyFotoAreasOnPage() const
{
    KXPage* page = targetPage();
    if (!page)
        return {};
    return page->intersectingAreas(6, KXAreaTypePhoto).filter(KXAreaTypePhoto, 1, true);
}

void KXFotoListDropControllerOffArea::dropManyFotosApplyingStyle()
{
    // A rejected dialog leaves the product as it is.
    KXManyFotosTargetSelectionDialog dialog(nullptr, targetPage(), fotoCount());
    dialog.execDialog();
}

void KXFotoListDropControllerOffArea::makeCollage()
{
    // The whole double page of the drop's page gets the collage.
    KXPhotoFunController::instance()->makeCollage(fotos(), targetPage(), true);
}

void KXFotoListDropControllerOffArea::onFotosDroppedOffArea()
{
    if (QAction* followUp = KXActionRegistry::instance()->action(FOTOS_DROPPED_OFF_AREA_ACTION))
        followUp->trigger();
}
