/*
 * Sets a product's spot colour as an undoable step: the constructor remembers the colour it finds,
 * redo() applies the new one through doCoreAction(), and undo() puts the remembered one back.
 */
#include "KXUndoCommandSetSpotColor.h"

#include "KXAreaWithClipart.h"
#include "KXScene.h"

KXUndoCommandSetSpotColor::KXUndoCommandSetSpotColor(KXModel* model, const KXSpotColor& colour)
    : KXUndoCommandFunModel(model, QStringLiteral("set spotColor to %1").arg(colour.encode())), myColour(colour),
      myOldColour(model ? model->spotColor() : KXSpotColor())
{
}

KXUndoCommandSetSpotColor::~KXUndoCommandSetSpotColor() = default;

void KXUndoCommandSetSpotColor::redo()
{
    doCoreAction();
}

void KXUndoCommandSetSpotColor::undo()
{
    if (model())
        model()->setSpotColor(myOldColour);
}

void KXUndoCommandSetSpotColor::doCoreAction()
{
    KXModel* product = model();
    if (!product)
        return;
    // Set before the signals go out, so that whatever answers areaChanged already finds the new
    // colour.
    product->setSpotColor(myColour);
    KXScene* first = product->sceneAt(0);
    if (!myColour.isValid() || !first)
        return;
    for (KXAreaAbstract* area : first->areas()) {
        auto* clipart = qobject_cast<KXAreaWithClipart*>(area);
        if (clipart && clipart->usesSpotColor())
            emit area->areaChanged();
    }
}
