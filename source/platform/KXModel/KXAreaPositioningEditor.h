#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaPositioningParameters.h"

#include <QWidget>

class QDoubleSpinBox;

// The exact position (left and top edge) and size of the areas it was
// adapted to, in millimetres. Each change the user makes is reported as
// positioning parameters; with no area the editor is disabled.
class KXAreaPositioningEditor : public QWidget
{
    Q_OBJECT

public:
    explicit KXAreaPositioningEditor(QWidget* parent = nullptr);
    KXAreaAbstractList areas() const { return myAreas; }

public slots:
    void adaptTo(const KXAreaAbstractList& areas);

signals:
    void positioningParametersChanged(const KXAreaPositioningParameters& parameters);

private:
    QDoubleSpinBox* addBox(const QString& label, int row);
    void report(QDoubleSpinBox* box);

    KXAreaAbstractList myAreas;
    QDoubleSpinBox* myX;
    QDoubleSpinBox* myY;
    QDoubleSpinBox* myWidth;
    QDoubleSpinBox* myHeight;
};
