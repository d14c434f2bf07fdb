#pragma once

#include "KXAreaAbstractList.h"
#include "KXFoto.h"
#include "KXOptimumPositionProcedure.h"

#include <QRectF>
#include <QSizeF>
#include <QVector>

#include <functional>

class KXAreaFotoAbstract;

// Places the photos of photo areas where they show best: each photo fills
// its frame (no zoom); it lies centred unless the procedures allow faces
// (or the region of interest, which for us is the faces too) and the
// subject source knows faces in it: then the part of the photo the frame
// shows is moved, within the photo, to take in the faces, or the largest
// one where not all fit. The offset moves the photo's centre by a fraction
// of the frame. Not an undo step of its own: callers run it right after
// the step that filled the areas.
class KXOperationMoveContentToOptimumPositions
{
public:
    // What the analysis knows of a photo: its size as shown, and its faces
    // relative to that (0..1).
    struct Subject
    {
        QSizeF pictureSize;
        QVector<QRectF> faces;
    };
    using SubjectSource = std::function<Subject(const KXFoto&)>;

    KXOperationMoveContentToOptimumPositions(const KXAreaAbstractList& areas, KXOptimumPositionProcedure procedures);
    // The number of areas whose photo moved.
    int moveToOptimumPositions();

    // The analysis that knows the photos' faces; none by default.
    static void setSubjectSource(const SubjectSource& source);
    // The offset that shows the faces of a photo filling a frame of that size.
    static QPointF offsetShowingFaces(const Subject& subject, const QSizeF& frame);
    // Where the area's photo, filling its frame, shows best by the procedures.
    static QPointF optimumOffset(const KXAreaFotoAbstract* area, KXOptimumPositionProcedure procedures);
    // The part of the photo (relative, 0..1) that a frame shows at that offset.
    static QRectF shownPart(const QSizeF& pictureSize, const QSizeF& frame, const QPointF& offset);

private:
    KXAreaAbstractList myAreas;
    KXOptimumPositionProcedure myProcedures;
};
