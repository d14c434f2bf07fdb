#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXPage;

// Makes the target page a copy of the source page as one undo step: the
// target's areas go, copies of the source's areas take their places, and
// the target takes the source's design style and layout.
class KXMacroClonePage : public KXMacroModel
{
public:
    KXMacroClonePage(KXPage* source, KXPage* target);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXPage> mySource;
    QPointer<KXPage> myTarget;
};
