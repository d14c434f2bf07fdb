#include "KXNewFotoFitting.h"

#include "KXAreaFotoAbstract.h"
#include "KXEditorSettings.h"
#include "KXFotoAccess.h"
#include "KXModel.h"
#include "KXOperationMoveContentToOptimumPositions.h"
#include "KXPage.h"

// The largest rectangle of the photo's shape inside the frame, on its centre.
QRectF KXNewFotoFitting::photoShapeIn(const QRectF& frame, const QSizeF& photo)
{
    const QSizeF size = photo.scaled(frame.size(), Qt::KeepAspectRatio);
    QRectF shaped(QPointF(), size);
    shaped.moveCenter(frame.center());
    return shaped;
}

// A frame made for the photo has its shape but whole units: it stays.
bool KXNewFotoFitting::ofAboutTheShape(const QSizeF& frame, const QSizeF& photo)
{
    const double frameRatio = frame.width() / frame.height();
    const double photoRatio = photo.width() / photo.height();
    return qAbs(frameRatio - photoRatio) < SAME_SHAPE * qMax(frameRatio, photoRatio);
}

void KXNewFotoFitting::fit(KXAreaFotoAbstract* area)
{
    if (!area || !area->foto().isValid() || !area->model())
        return;
    const int procedure =
        KXEditorSettings::instance()->adjustBoxesToFotos(int(area->model()->articleClass().mask()));
    // Every choice starts from the photo filling its frame upright: what
    // the frame's photo before was given is not the new one's.
    area->setContentZoom(0);
    area->setContentRotation(0);
    if (procedure == CENTRED || procedure == FRAME_TAKES_THE_PHOTOS_SHAPE) {
        area->setContentOffset(QPointF());
    } else {
        area->setContentOffset(KXOperationMoveContentToOptimumPositions::optimumOffset(
            area, KXOptimumPositionProcedure(procedure)));
    }
    // A locked layout keeps its frames as they are.
    KXPage* page = area->page();
    if (procedure != FRAME_TAKES_THE_PHOTOS_SHAPE || !page || page->isLocked() || area->foto().isVideo())
        return;
    const QSizeF photo = KXFotoAccess::preferredSize(area->foto(), SIZE_PRIORITY, true);
    if (!photo.isEmpty() && !area->rect().isEmpty() && !ofAboutTheShape(area->rect().size(), photo))
        area->setRect(photoShapeIn(area->rect(), photo));
}
