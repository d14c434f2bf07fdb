#pragma once

#include "KXAreaAbstractList.h"

#include <QPointF>
#include <QPointer>
#include <QUndoCommand>

class KXAreaFotoAbstract;

// Zooms the content of the areas by levels about a point of the double page.
class KXUndoCommandAreaZoomBy : public QUndoCommand
{
public:
    KXUndoCommandAreaZoomBy(const KXAreaAbstractList& areas, const QPointF& point, double levels,
                            QUndoCommand* parent = nullptr);
    void redo() override { zoom(myLevels); }
    void undo() override { zoom(-myLevels); }
    QPointF point() const { return myPoint; }

private:
    void zoom(double levels);
    QList<QPointer<KXAreaFotoAbstract>> myAreas;
    QPointF myPoint;
    double myLevels;
};
