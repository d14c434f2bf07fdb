#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXAreaAbstract;

// Puts a pin the user moved back onto the place on earth it marks. False
// for an area that follows no map.
class KXMacroResetMapPinPosition : public KXMacroModel
{
public:
    explicit KXMacroResetMapPinPosition(KXAreaAbstract* area);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXAreaAbstract> myArea;
};
