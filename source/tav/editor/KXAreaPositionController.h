#pragma once

#include "KXAngle.h"
#include "KXAreaMovementInstruction.h"
#include "KXAreaPositioningParameters.h"
#include "KXPhotoFunSubController.h"

#include <QList>
#include <QPointF>

class KXAreaAbstract;
class KXGraphicsPagesView;

// Changes where and how the selected areas of the current double page sit:
// nudges, z order, turns, alignment, distribution, sizes and content zoom.
// Each operation is one undo step.
class KXAreaPositionController : public KXPhotoFunSubController
{
    Q_OBJECT

public:
    explicit KXAreaPositionController(QObject* parent = nullptr);
    // Takes the zoom requests and the computed moves of a page view.
    void watch(KXGraphicsPagesView* view);
    // Arrow-key step for the modifiers held: 1, Control 10, Control and Alt 100.
    static int stepForModifiers(Qt::KeyboardModifiers modifiers);

public slots:
    void applyMovementInstructions(const QList<KXAreaMovementInstruction>& theList);
    void applyMovementInstructionsInBatch(const KXAreaPositioningParameters& parameters);
    void rotateCW();
    void rotateCCW();
    void rotateAreasByDegrees(const KXAngle& degrees);
    void hardRotateCW();
    void hardRotateCCW();
    // Lines the selection up on a line the user chooses in "Objekte
    // positionieren", as one undo step.
    void framePositioningDialog();
    void moveAreasRelative(const QPointF& theRelativeMove);
    void moveAreaUp();
    void moveAreaDown();
    void moveAreaLeft();
    void moveAreaRight();
    void moveAreaToFront();
    void moveAreaToBack();
    void alignAreasLeft();
    void alignAreasRight();
    void alignAreasTop();
    void alignAreasBottom();
    void alignAreasHCenter();
    void alignAreasVCenter();
    void alignSelectedAreas(Qt::AlignmentFlag theAlignment);
    void alignAreaRotation();
    void zoomIn();
    void zoomOut();
    void changeZoom(const QPointF& position, int zoomSteps);
    void matchAreaSizes(bool adjustWidth = true, bool adjustHeight = true);
    void matchAreaWidth();
    void matchAreaHeight();
    bool runMacroZoomBy(const QPointF& position, double theZoomLevels);
    void distributeAreasHorizontally();
    void distributeAreasVertically();

private:
    void nudge(int dx, int dy);
    void zOrderChanged(KXAreaAbstract* area);
    // The end of every operation that positions the selection: photo
    // updates, the object catcher, the areas' own updates.
    void finalizeSelectedAreas();
    void rotateBy(const KXAngle& angle);
    void hardRotate(int direction);
    void alignSingleArea(int alignment);
    void distribute(bool horizontally);
    bool selectedAreaIsSpineArea() const;
};
