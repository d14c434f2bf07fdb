#pragma once

#include "KXFotoListDropController.h"

#include <QPointer>

class KXAreaAbstract;

// Photos dropped on a photo area: they go into that area and the page's
// other empty photo areas.
class KXFotoListDropControllerOnArea : public KXFotoListDropController
{
public:
    KXFotoListDropControllerOnArea(const KXFotoList& fotos, KXAreaAbstract* area);

    void drop() override;
    KXPage* targetPage() const override;

private:
    void fillAndLayOut();
    int countFotoAreasOnThisPage() const;

    QPointer<KXAreaAbstract> myArea;
};
