#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXAreaAbstract;

// Two areas change places (place and angle) as one undo step; each stays
// on its page, so a swap across the fold keeps the pages' content lists.
class KXMacroSwapAreaPositions : public KXMacroModel
{
public:
    KXMacroSwapAreaPositions(KXAreaAbstract* first, KXAreaAbstract* second);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXAreaAbstract> myFirst;
    QPointer<KXAreaAbstract> mySecond;
};
