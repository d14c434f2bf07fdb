#pragma once

#include "KXFoto.h"
#include "KXMacroModel.h"

#include <QPointer>

class KXAreaAbstract;
class KXPage;
class KXProgressDialogController;

// Puts photos into the photo areas of a page as one undo step, one photo
// per area in the page's order, beginning with the given area (which is
// filled even when it shows a photo).
class KXMacroFillEmptyFotoAreas : public KXMacroModel
{
public:
    // With onlyEmptyAreas false, areas that show a photo are filled too.
    KXMacroFillEmptyFotoAreas(bool onlyEmptyAreas, KXPage* page, KXAreaAbstract* first, const KXFotoList& fotos,
                              KXProgressDialogController* progress = nullptr);
    // The areas in the order they receive the photos.
    QList<KXAreaAbstract*> targetAreas() const;

protected:
    bool doCoreAction() override;

private:
    bool myOnlyEmptyAreas;
    QPointer<KXPage> myPage;
    QPointer<KXAreaAbstract> myFirst;
    KXFotoList myFotos;
};
