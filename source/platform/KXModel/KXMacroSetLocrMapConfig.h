#pragma once

#include "KXLocrMapConfig.h"
#include "KXMacroModel.h"

#include <QPointer>

class KXAreaAbstract;

// Gives a legacy map another section; its pins follow. One undo step,
// also when the configuration is the map's own.
class KXMacroSetLocrMapConfig : public KXMacroModel
{
public:
    KXMacroSetLocrMapConfig(KXAreaAbstract* map, const KXLocrMapConfig& config);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXAreaAbstract> myMap;
    KXLocrMapConfig myConfig;
};
