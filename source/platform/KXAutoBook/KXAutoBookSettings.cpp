#include "KXAutoBookSettings.h"

void KXAutoBookSettings::setUseFaceAwarePositioning(bool use)
{
    const bool changed = use != useFaceAwarePositioning();
    writeEntry(QStringLiteral("useFaceAwarePositioning"), use, true);
    if (changed)
        emit faceAwarePositioningChanged(use);
}
