/*
 * Works out how far each photo must be shifted in its frame to show its faces, and applies that
 * shift with zoom 0. The photo and the frame's size go through the shared subject source into
 * offsetShowingFaces(), which turns face rectangles into an offset; shownPart() computes the way
 * back. Sizes of photo and frame matter only by their proportions, since all results are
 * fractions.
 */
#include "KXOperationMoveContentToOptimumPositions.h"

#include "KXAreaFotoAbstract.h"

#include <QtMath>

namespace {

KXOperationMoveContentToOptimumPositions::SubjectSource& subjectSource()
{
    // One source serves all operations; being local, it is constructed at first use, whichever of
    // setter or reader comes first.
    static KXOperationMoveContentToOptimumPositions::SubjectSource theSource;
    return theSource;
}

// The shown share of the photo's width and height when it fills the frame.
QSizeF shownShare(const QSizeF& picture, const QSizeF& frame)
{
    // The larger scale makes the photo cover the frame: 3000 x 2000 in 1000 x 1000 gives max(0.33,
    // 0.5) = 0.5, so two thirds of the width and the whole height show.
    const double scale = qMax(frame.width() / picture.width(), frame.height() / picture.height());
    return QSizeF(qMin(1.0, frame.width() / (scale * picture.width())),
                  qMin(1.0, frame.height() / (scale * picture.height())));
}

// The centre of the shown part along one side: on the faces, but the shown part stays within the photo.
double centreOn(double from, double to, double shown)
{
    // With half of the side shown and a face from 0.8 to 1.0, the centre 0.9 is pulled back to
    // 0.75, so that the shown part ends at the photo's edge.
    return qBound(shown / 2, (from + to) / 2, 1.0 - shown / 2);
}

}

KXOperationMoveContentToOptimumPositions::KXOperationMoveContentToOptimumPositions(
    const KXAreaAbstractList& areas, KXOptimumPositionProcedure procedures)
    : myAreas(areas), myProcedures(procedures)
{
}

void KXOperationMoveContentToOptimumPositions::setSubjectSource(const SubjectSource& source)
{
    subjectSource() = source;
}

QRectF KXOperationMoveContentToOptimumPositions::shownPart(const QSizeF& pictureSize, const QSizeF& frame,
                                                           const QPointF& offset)
{
    if (pictureSize.isEmpty() || frame.isEmpty())
        return QRectF(0, 0, 1, 1);
    const QSizeF shown = shownShare(pictureSize, frame);
    // Inverts offsetShowingFaces(): with a share of 0.5, an offset of -0.5 gives the centre 0.75,
    // hence the part from 0.5 to 1.
    const QPointF centre(0.5 - offset.x() * shown.width(), 0.5 - offset.y() * shown.height());
    return QRectF(centre - QPointF(shown.width() / 2, shown.height() / 2), shown);
}

QPointF KXOperationMoveContentToOptimumPositions::offsetShowingFaces(const Subject& subject, const QSizeF& frame)
{
    // A null offset means centred; it also keeps empty sizes out of the divisions in shownShare().
    if (subject.faces.isEmpty() || subject.pictureSize.isEmpty() || frame.isEmpty())
        return QPointF();
    const QSizeF shown = shownShare(subject.pictureSize, frame);
    // Uniting a null rectangle with the first face yields just that face, so the origin is not
    // drawn in.
    QRectF faces;
    for (const QRectF& face : subject.faces)
        faces = faces.united(face);
    // Not all faces fit: the largest one at least.
    if (faces.width() > shown.width() || faces.height() > shown.height()) {
        faces = subject.faces.first();
        // Compared by area; of equally large faces the first in the list wins.
        for (const QRectF& face : subject.faces) {
            if (face.width() * face.height() > faces.width() * faces.height())
                faces = face;
        }
    }
    const double x = centreOn(faces.left(), faces.right(), shown.width());
    const double y = centreOn(faces.top(), faces.bottom(), shown.height());
    // The photo's centre moves against the shown part, by a fraction of the frame.
    return QPointF(qFuzzyIsNull(shown.width() - 1.0) ? 0.0 : (0.5 - x) / shown.width(),
                   qFuzzyIsNull(shown.height() - 1.0) ? 0.0 : (0.5 - y) / shown.height());
}

QPointF KXOperationMoveContentToOptimumPositions::optimumOffset(const KXAreaFotoAbstract* area,
                                                                KXOptimumPositionProcedure procedures)
{
    const bool faces = (procedures & (KXOptimumPositionFaces | KXOptimumPositionRegionOfInterest)) != 0;
    // Without a face flag or a source the photo is centred, and the source is not asked.
    if (!faces || !subjectSource())
        return QPointF();
    return offsetShowingFaces(subjectSource()(area->foto()), area->rect().size());
}

int KXOperationMoveContentToOptimumPositions::moveToOptimumPositions()
{
    if (myProcedures == KXOptimumPositionFitAnew)
        return 0;
    int moved = 0;
    for (KXAreaFotoAbstract* area : myAreas.filter<KXAreaFotoAbstract>()) {
        if (!area->hasContent())
            continue;
        const QPointF offset = optimumOffset(area, myProcedures);
        // Areas that already lie right are skipped, so they are neither changed nor counted.
        if (area->contentOffset() == offset && area->contentZoom() == 0)
            continue;
        area->applyFoto(area->foto(), offset, 0);
        ++moved;
    }
    return moved;
}
