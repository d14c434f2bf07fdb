#pragma once

#include "KXAreaAbstractList.h"
#include "KXMacroModel.h"
#include "KXPageModification.h"

#include <QList>
#include <QPointer>

class KXPage;
class KXProgressDialogController;

// Puts generated designs on a page as one undo step. Each modification's
// layout becomes the page's layout template; the page's photo areas that
// it replaces go, and every photo area of the layout comes new, holding
// the modification's photos in order. A layout reaching over the double
// page puts each area on the page that holds its centre. The macro owns the modifications.
class KXMacroDoModifications : public KXMacroModel
{
public:
    KXMacroDoModifications(KXPage* page, const QList<KXPageModification*>& modifications, int changeTemplateRule,
                           KXProgressDialogController* progress = nullptr);
    ~KXMacroDoModifications() override;
    KXMacroDoModifications(const KXMacroDoModifications&) = delete;
    KXMacroDoModifications& operator=(const KXMacroDoModifications&) = delete;
    // The new areas, in the order of the modifications and their photos.
    KXAreaAbstractList createdAreas() const { return myCreated; }

protected:
    bool doCoreAction() override;

private:
    void apply(const KXPageModification& modification, const KXConfiguredTemplate& configured);
    static KXPage* pageHoldingCentre(KXPage* page, QRectF& rect);

    QPointer<KXPage> myPage;
    QList<KXPageModification*> myModifications;
    int myChangeTemplateRule;
    KXAreaAbstractList myCreated;
};
