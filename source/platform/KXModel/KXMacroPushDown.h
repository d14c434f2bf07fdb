#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXAreaAbstract;

// Puts the area below the other areas of its page.
class KXMacroPushDown : public KXMacroModel
{
public:
    explicit KXMacroPushDown(KXAreaAbstract* area);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXAreaAbstract> myArea;
};
