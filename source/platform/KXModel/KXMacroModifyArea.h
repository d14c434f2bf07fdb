#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXAreaAbstract;

// A change of one area as one undo step.
class KXMacroModifyArea : public KXMacroModel
{
public:
    explicit KXMacroModifyArea(KXAreaAbstract* area);
    KXAreaAbstract* area() const { return myArea; }

private:
    QPointer<KXAreaAbstract> myArea;
};
