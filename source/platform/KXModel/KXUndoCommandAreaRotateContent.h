#pragma once

#include "KXAreaAbstractList.h"

#include <QPointer>
#include <QUndoCommand>

class KXAreaFotoAbstract;

// Turns the content inside the frames a quarter: direction 1 clockwise,
// 2 counter-clockwise. The frames keep their angle.
class KXUndoCommandAreaRotateContent : public QUndoCommand
{
public:
    KXUndoCommandAreaRotateContent(const KXAreaAbstractList& areas, int direction, QUndoCommand* parent = nullptr);
    void redo() override { turn(myQuarter); }
    void undo() override { turn(-myQuarter); }

private:
    void turn(int degrees);
    QList<QPointer<KXAreaFotoAbstract>> myAreas;
    int myQuarter;
};
