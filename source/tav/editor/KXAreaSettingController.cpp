/*
 * Applies settings to areas of the open product: the ABK status, a custom colour and the spot
 * colour as undo commands, syntax highlighting directly on the text areas. The methods first
 * gather their areas, from the selection, the current double page or the whole product, and the
 * undoable ones then hand a command to runAsOneStep. The product and the selection are asked from
 * KXPhotoFunController on each call, so nothing is kept between calls.
 */
#include "KXAreaSettingController.h"

#include "KXAreaAbstract.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaText.h"
#include "KXCustomCardColorConfig.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTextFormatController.h"
#include "KXUndoCommandAreaSetABK.h"
#include "KXUndoCommandAreaSetDecoration.h"
#include "KXUndoCommandSetCustomCSS.h"

namespace {
// Runs the command as one undo step; a command that changes nothing adds
// no step the user would have to undo in vain.
void runAsOneStep(KXModel* model, KXUndoCommandAreaSettings* command)
{
    // The function takes over the command it is given: one that is not run never reaches a macro
    // and has to be deleted here.
    if (!model || command->count() == 0) {
        delete command;
        return;
    }
    KXMacroListOfCommands macro(model);
    macro.add(command);
    macro.execute();
}

// Every page of a product that holds design content.
const int ALL_PAGES = 0xF03F9;
const int BOTH_TEXT_KINDS = KXAreaTypeText | KXAreaTypeText2;
}

KXAreaSettingController::KXAreaSettingController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("areaSettingController"));
}

KXModel* KXAreaSettingController::product()
{
    return KXPhotoFunController::instance()->model();
}

// Lists the photo areas of all the pages first and the photo backgrounds after them, each in page
// order. Without a product the list is empty, which lets fotoAreasLike and its callers do without
// a check of their own.
KXAreaAbstractList KXAreaSettingController::fotoAreas(KXModel* model)
{
    KXAreaAbstractList result;
    if (!model)
        return result;
    const KXPageList pages = model->pages().filter(ALL_PAGES, true);
    for (const int kind : {int(KXAreaTypePhoto), int(KXAreaTypePhotoBackground)}) {
        for (const KXPage* page : pages)
            result << page->findSomeAreas(kind);
    }
    return result;
}

KXAreaAbstractList KXAreaSettingController::fotoAreasLike(KXModel* model, int aboUsageIndicator)
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : fotoAreas(model)) {
        const auto* photo = qobject_cast<const KXAreaFotoAbstract*>(area);
        // The indicator is a set of bits, and one shared bit is enough: 6 matches a usage of 2 or
        // 4, but not 1. Areas without a valid photo are left out before their usage is asked.
        if (photo && photo->hasValidFoto() && (photo->determineKXABOUsage() & aboUsageIndicator))
            result << area;
    }
    return result;
}

// The first area names the product whose history records the step, so all the areas should belong
// to the same one.
void KXAreaSettingController::setABK(const KXAreaAbstractList& areas, bool status)
{
    if (areas.isEmpty() || !areas.first()->model())
        return;
    runAsOneStep(areas.first()->model(), new KXUndoCommandAreaSetABK(areas, status));
}

bool KXAreaSettingController::existFotoAreasWithABOSettings(int theABOUsageIndicator) const
{
    return !fotoAreasLike(product(), theABOUsageIndicator).isEmpty();
}

void KXAreaSettingController::setABKOnAreas(bool theABKStatus)
{
    setABK(KXPhotoFunController::instance()->selectedAreas(), theABKStatus);
}

// Expects a product to be open; a number that belongs to no photo area changes nothing.
void KXAreaSettingController::setABKOnArea(uint theAreaNumber, bool theABKStatus)
{
    if (KXAreaAbstract* area = product()->findFotoAreaWithId(theAreaNumber))
        setABK({area}, theABKStatus);
}

void KXAreaSettingController::setABOStatusForFotosLike(int theABOUsageIndicator, bool theABOStatus)
{
    setABK(fotoAreasLike(product(), theABOUsageIndicator), theABOStatus);
}

// Sets the switch directly on each text area, without a command, so it cannot be undone and adds
// no step to the history.
void KXAreaSettingController::setSyntaxHighlightingEnabled(bool on)
{
    for (const KXPage* page : product()->pages().filter(ALL_PAGES, true)) {
        for (KXAreaAbstract* area : page->findSomeAreas(BOTH_TEXT_KINDS)) {
            if (auto* text = qobject_cast<KXAreaText*>(area))
                text->setSyntaxHighlightingEnabled(on);
        }
    }
}

// An invalid colour stands for the first configured one. The colour goes to all areas of the
// current double page, whatever is selected.
void KXAreaSettingController::setCustomColor(QColor theColor)
{
    if (!theColor.isValid()) {
        const KXNamedColorList colors = KXCustomCardColorConfig::instance()->colors();
        // Without a colour to fall back on, nothing is changed.
        if (colors.isEmpty())
            return;
        theColor = colors.first().second;
    }
    KXScene* scene = KXPhotoFunController::instance()->currentScene();
    if (!scene || scene->areas().isEmpty())
        return;
    runAsOneStep(scene->model(), new KXUndoCommandSetCustomCSS(scene->areas(), theColor));
}

void KXAreaSettingController::enableSpotColor(bool enabled)
{
    const KXAreaAbstractList selected = KXPhotoFunController::instance()->selectedAreas();
    if (selected.isEmpty() || !selected.first()->model())
        return;
    // The selection may be mixed: the mask of both text kinds goes along to tell the command which
    // areas are meant.
    runAsOneStep(selected.first()->model(),
                 new KXUndoCommandAreaSetDecoration(selected, KXUndoCommandAreaSetDecoration::SPOT_COLOR_PART, enabled,
                                                    BOTH_TEXT_KINDS));
    // Comes after the command, so that the text controls show the state the areas have now.
    KXTextFormatController::instance()->updateTextControls();
}
