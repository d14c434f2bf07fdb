/*
 * Moves areas that stand too close to the page border, as the preference for their kind decides.
 * An area is first sorted into a kind, the kind gives the decision, and KXRegionMath then works
 * out whether and where to move. silentCatch only returns the movement and leaves carrying it out
 * to its caller, while correctAreasToCloseToBorder may ask the user and executes the move itself;
 * checkAreas does the latter for a whole list.
 */
#include "KXObjectCatcher.h"

#include "KXAreaAbstract.h"
#include "KXEditorSettings.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXRegionMath.h"
#include "KXRequest.h"
#include "KXUndoCommandAreaMovement.h"

namespace {
// These numbers are both the result of catcherKind and the key objectCatcherOption is asked with;
// 0 stands for an area that is not caught.
const int PHOTOS_AND_CLIPARTS = 2;
const int TEXTS = 32;
const int MAPS = 0x4000;
// KXArticleClass of wall decor.
const qint64 WALL_DECOR = 0x10 | 0x20;
const int ASK = 0;
const int YES = 1;

// The decision for the area: the preference, with texts on wall decor always caught.
int decisionFor(int kind, bool always)
{
    if (always)
        return YES;
    return KXEditorSettings::instance()->objectCatcherOption(kind).value();
}
}

int KXObjectCatcher::catcherKind(const KXAreaAbstract* area)
{
    if (!area)
        return 0;
    if (area->isOfType(KXAreaTypePhoto | KXAreaTypeClipart))
        return PHOTOS_AND_CLIPARTS;
    if (area->isOfType(KXAreaTypeText | KXAreaTypeText2))
        return TEXTS;
    if (area->isOfType(KXAreaTypeTileMap | KXAreaTypeLegacyMap))
        return MAPS;
    return 0;
}

bool KXObjectCatcher::alwaysCaught(const KXAreaAbstract* area)
{
    // The area is used unchecked here, so callers test catcherKind first, which gives 0 for null.
    const KXModel* product = area->model();
    return catcherKind(area) == TEXTS && product && product->article().hasArticleClass(KXArticleClass(WALL_DECOR));
}

KXAreaMovementInstruction KXObjectCatcher::silentCatch(KXAreaAbstract* area, int adornerActionState)
{
    const int kind = catcherKind(area);
    if (!kind)
        return {};
    const int decision = decisionFor(kind, alwaysCaught(area));
    const bool override = KXEditorSettings::instance()->objectCaptureOverrideInAction();
    // Nobody is asked on this path: ASK counts as yes only while the override is on, otherwise the
    // empty instruction comes back.
    if (decision != YES && !(decision == ASK && override))
        return {};
    const KXRegionMath::Move move = KXRegionMath::calcMoveAreaToBleedingEdge(
        area, area->rectInModel().topLeft(), adornerActionState, kind == TEXTS);
    return move.mustMove ? KXAreaMovementInstruction(area, move.position) : KXAreaMovementInstruction();
}

bool KXObjectCatcher::userAgrees(const KXAreaAbstract* area)
{
    QString text;
    switch (catcherKind(area)) {
    case TEXTS:
        text = tr("Der Text steht sehr nah am Rand oder am Falz und könnte beim Schneiden angeschnitten werden. "
                  "Soll er ein Stück nach innen gerückt werden?");
        break;
    case MAPS:
        text = tr("Die Landkarte steht sehr nah am Rand. Soll sie bis an den Rand gezogen werden, damit beim "
                  "Schneiden kein weißer Streifen bleibt?");
        break;
    default:
        text = tr("Das Objekt steht sehr nah am Rand. Soll es bis an den Rand gezogen werden, damit beim "
                  "Schneiden kein weißer Streifen bleibt?");
        break;
    }
    return KXRequest().yesNoQuestion(tr("Objekt am Rand einfangen"), text, QString(), true,
                                     QStringLiteral("objectCatcherQuestion"));
}

bool KXObjectCatcher::correctAreasToCloseToBorder(KXAreaAbstract* area, int adornerActionState)
{
    // A null area has kind 0 and ends here, before its model is read.
    const int kind = catcherKind(area);
    if (!kind || !area->model())
        return false;
    // A text on wall decor gets YES whatever the preference says, so the question below never
    // comes up for it.
    const bool always = alwaysCaught(area);
    const int decision = decisionFor(kind, always);
    const bool override = KXEditorSettings::instance()->objectCaptureOverrideInAction();
    // Values other than 0 and 1, such as 2, leave the area where it is.
    if (decision != YES && decision != ASK)
        return false;
    const KXRegionMath::Move move = KXRegionMath::calcMoveAreaToBleedingEdge(
        area, area->rectInModel().topLeft(), adornerActionState, kind == TEXTS);
    if (!move.mustMove)
        return false;
    // Asked only when the area really would move.
    if (decision == ASK && !override && !userAgrees(area))
        return false;
    // The move runs as a command in a macro on the area's model, and the macro's success is the
    // result.
    KXMacroListOfCommands macro(area->model());
    macro.add(new KXUndoCommandAreaMovement({KXAreaMovementInstruction(area, move.position)}, nullptr, false));
    return macro.execute();
}

void KXObjectCatcher::checkAreas(const KXAreaAbstractList& areas, int adornerActionState)
{
    // Each area gets its own macro and, where needed, its own question; a refusal for one does not
    // stop the rest.
    for (KXAreaAbstract* area : areas)
        correctAreasToCloseToBorder(area, adornerActionState);
}
