#include "KXDragAndDropController.h"

#include "KXFotoListDropControllerOffArea.h"
#include "KXFotoListDropControllerOnArea.h"
#include "KXGraphicsPagesView.h"

KXDragAndDropController::KXDragAndDropController(KXGraphicsPagesView* canvas, QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dragAndDropController"));
    if (!canvas)
        return;
    connect(canvas, &KXGraphicsPagesView::fotosDroppedOnArea, this,
            &KXDragAndDropController::handleFotoListDropEventOnArea);
    connect(canvas, &KXGraphicsPagesView::fotosDroppedOnPage, this,
            &KXDragAndDropController::handleFotoListDropEventOnPage);
}

void KXDragAndDropController::handleFotoListDropEventOnArea(const KXFotoList& theFotos, KXAreaAbstract* theArea)
{
    KXFotoListDropControllerOnArea(theFotos, theArea).run();
}

void KXDragAndDropController::handleFotoListDropEventOnPage(const KXFotoList& theFotos, KXPage* thePage,
                                                            const QPointF& thePoint)
{
    KXFotoListDropControllerOffArea(theFotos, KXPhotoFunPosition(thePage, thePoint)).run();
}
