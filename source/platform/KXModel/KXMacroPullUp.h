#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXAreaAbstract;

// Puts the area on top of the other areas of its page.
class KXMacroPullUp : public KXMacroModel
{
public:
    explicit KXMacroPullUp(KXAreaAbstract* area);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXAreaAbstract> myArea;
};
