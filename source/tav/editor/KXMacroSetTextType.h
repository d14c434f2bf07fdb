#pragma once

#include "KXAreaAbstractList.h"
#include "KXMacroModel.h"

// Gives every text area of a selection the same text type, as one undo step.
class KXMacroSetTextType : public KXMacroModel
{
public:
    KXMacroSetTextType(const KXAreaAbstractList& textAreas, int textType);

protected:
    bool doCoreAction() override;

private:
    QList<QPointer<KXAreaAbstract>> myAreas;
    int myTextType;
};
