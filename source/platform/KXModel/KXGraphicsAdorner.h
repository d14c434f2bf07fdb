#pragma once

#include "KXAreaAbstractList.h"

#include <QObject>
#include <QPointF>

class KXScene;

// The handles of the selected areas of a double page; moves areas as the
// user drags them or nudges them with the keys.
class KXGraphicsAdorner : public QObject
{
    Q_OBJECT

public:
    explicit KXGraphicsAdorner(KXScene* scene);
    // Moves the areas by the vector of the double page as one undo step.
    void moveAreasRelative(const KXAreaAbstractList& areas, const QPointF& vector);

private:
    KXScene* myScene;
};
