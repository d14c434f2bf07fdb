#pragma once

#include "KXDetailsWidgetAbstract.h"

class KXAngle;
class KXAngleEditor;
class KXAreaAbstractList;
class KXAreaPositioningEditor;
class KXHelpLinesConfigurator;
class KXPhotoFunController;

// Details page: arranges the selected objects on the double page. It
// follows the editor's action states, not the dock's selection.
class KXDetailsWidgetLayout : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetLayout(QWidget* parent);

    KXAngleEditor* createRotationEditor(QWidget* parent);
    KXHelpLinesConfigurator* createHelpLinesConfigurator(QWidget* parent);
    void rotateCurrentSelectionTo(const KXAngle& angle);
    void initRotation(KXAngleEditor* editor);
    static KXPhotoFunController* photofunController();

private:
    void addAlignmentHelpControl();
    void addAlignObjects();
    void addDistributeObjects();
    void addZLayerControl();
    void addRotationControl();
    void addScalingControl();
    void addPagesControl();
    void addAutoLayoutControl();
    // The selected areas that can be turned and placed exactly: not the
    // background photos and maps, nor spine logos and second-kind texts.
    static KXAreaAbstractList positionableAreas();
};
