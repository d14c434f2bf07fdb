#pragma once

#include "KXController.h"
#include "KXFotoEditPool.h"

// The photos selected in the photo browser.
class KXFotoSelectionController : public KXController
{
    Q_OBJECT

public:
    explicit KXFotoSelectionController(QObject* parent = nullptr) : KXController(parent, "FotoSelectionController") {}
    KXFotoList selectedFotos() const { return mySelected; }
    void setSelectedFotos(const KXFotoList& fotos) { mySelected = fotos; }
    KXFotoEditPool createEditPool() const { return KXFotoEditPool(mySelected); }

private:
    KXFotoList mySelected;
};
