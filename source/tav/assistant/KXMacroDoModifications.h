#pragma once

#include "KXMacroModel.h"
#include "KXPageModification.h"

#include <QList>

class KXProgressDialogController;

// Puts generated layouts on their pages as one undo step: each modification
// replaces the photo areas of its page by the new ones.
class KXMacroDoModifications : public KXMacroModel
{
public:
    KXMacroDoModifications(KXPage* page, const QList<KXPageModification>& modifications, int changeTemplateRule,
                           KXProgressDialogController* progress = nullptr);
    // The new areas, in the order of the modifications and their photos.
    KXAreaAbstractList createdAreas() const { return myCreated; }

protected:
    bool doCoreAction() override;

private:
    QList<KXPageModification> myModifications;
    KXAreaAbstractList myCreated;
};
