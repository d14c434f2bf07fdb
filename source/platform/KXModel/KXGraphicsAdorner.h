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
    // Hidden handles are not drawn (while the editor turns or zooms the
    // double page itself); with automatic visibility the handles follow
    // the selection again.
    void setAutomaticVisibility(bool automatic) { myAutomaticVisibility = automatic; }
    bool automaticVisibility() const { return myAutomaticVisibility; }
    void setVisible(bool visible) { myVisible = visible; }
    bool isVisible() const { return myVisible; }
    // The canvas draws the handles anew.
    void updateAdornerHandles() { emit handlesChanged(); }

signals:
    void handlesChanged();

private:
    KXScene* myScene;
    bool myAutomaticVisibility = true;
    bool myVisible = true;
};
