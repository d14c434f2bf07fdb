#pragma once

#include "KXAreaAbstractList.h"
#include "KXFoto.h"

#include <QObject>

class KXPhotoFunPosition;

// Creates new design areas on the pages of the edited product. Changes
// join the macro that is open, or form their own undo step.
class KXAreaCreationController : public QObject
{
    Q_OBJECT

public:
    explicit KXAreaCreationController(QObject* parent = nullptr);
    // One filled photo area per photo, the first at the position and each
    // next one at the next free place; the areas in the photos' order.
    KXAreaAbstractList createAndFill(const KXFotoList& fotos, const KXPhotoFunPosition& position);
};
