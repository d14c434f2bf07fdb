#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXPage;

// Map areas show pins at the places of the page's photos; after a new
// layout brought new photo areas, the maps go back on top so their pins
// stay visible. One undo step; nothing to do without maps.
class KXMacroUpdateMapPinsZPosition : public KXMacroModel
{
public:
    explicit KXMacroUpdateMapPinsZPosition(KXPage* page);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXPage> myPage;
};
