#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXPage;

// The target page gets copies of the source page's areas, in the same
// places and order, instead of its own; one undo step.
class KXMacroCopyLayout : public KXMacroModel
{
public:
    KXMacroCopyLayout(KXPage* source, KXPage* target);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXPage> mySource;
    QPointer<KXPage> myTarget;
};
