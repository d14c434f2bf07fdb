/*
 * Supplies the factory decoration and manages the stored default that overrides it. Replacing and
 * resetting both merge the flagged parts over the current default and store the whole result.
 * Before anything is stored, the current default is the factory one, so the merge has a full base
 * from the start.
 */
#include "KXModelBaseSettings.h"

namespace {
// Must match the key that setDefaultAreaDecoration() writes, or a stored default would not be
// found.
const QString DEFAULT_DECORATION_KEY = QStringLiteral("defaultAreaDecoration");
}

KXAreaDecoration KXModelBaseSettings::defaultAreaDecoration() const
{
    if (!doesEntryExist(DEFAULT_DECORATION_KEY))
        return factoryAreaDecoration();
    return KXAreaDecoration::fromString(value(DEFAULT_DECORATION_KEY).toString());
}

void KXModelBaseSettings::replaceDefaultAreaDecoration(const KXAreaDecoration& decoration,
                                                       const KXAreaDecorationPart& which)
{
    // A value marked as differing between areas keeps the stored one.
    setDefaultAreaDecoration(decoration.appliedTo(defaultAreaDecoration(), which));
}

// Writes an entry instead of removing it, so after a reset of some parts the others keep their
// stored values.
void KXModelBaseSettings::resetFactoryDefaults(const KXAreaDecorationPart& which)
{
    setDefaultAreaDecoration(factoryAreaDecoration().appliedTo(defaultAreaDecoration(), which));
}

// Distances are in tenths of a millimetre, so 20 is 2 mm.
KXBorderConfig KXModelBaseSettings::factoryBorderConfig()
{
    KXBorderConfig border;
    border.setWidth(KXDistance(20));
    border.setGap(KXDistance(0));
    border.setBorderPosition(KXBorderPositionInside);
    border.setColor(Qt::white);
    return border;
}

KXShadowConfig KXModelBaseSettings::factoryShadowConfig()
{
    KXShadowConfig shadow;
    shadow.setDistance(KXDistance(20));
    shadow.setBlur(KXDistance(20));
    shadow.setOverhang(KXDistance(0));
    shadow.setIntensityInPercent(50);
    shadow.setAngle(KXAngle(45));
    return shadow;
}

// Each corner is prepared as round with 5 mm, but the corners stay off, so the outline is a plain
// rectangle until they are enabled.
KXCornersConfiguration KXModelBaseSettings::factoryCornersConfig()
{
    KXCornersConfiguration corners;
    for (const KXCorner& corner : KXCorner::all())
        corners.setConfiguration(corner, KXCornerConfiguration(KXCornerShapeRound, KXDistance(50)));
    return corners;
}

KXAreaDecoration KXModelBaseSettings::factoryAreaDecoration()
{
    return KXAreaDecoration(factoryBorderConfig(), factoryShadowConfig(), factoryAlpha(), false,
                            factoryCornersConfig());
}
