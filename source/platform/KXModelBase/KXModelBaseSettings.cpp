#include "KXModelBaseSettings.h"

namespace {
const QString DEFAULT_DECORATION_KEY = QStringLiteral("defaultAreaDecoration");

// The flagged parts of `from`, the rest of `into`.
KXAreaDecoration merged(KXAreaDecoration into, const KXAreaDecoration& from, const KXAreaDecorationPart& which)
{
    if (which.testFlag(KXAreaDecorationPart::Border))
        into.setBorderConfig(from.borderConfig());
    if (which.testFlag(KXAreaDecorationPart::Shadow))
        into.setShadowConfig(from.shadowConfig());
    if (which.testFlag(KXAreaDecorationPart::Transparency))
        into.setAlpha(from.alpha());
    if (which.testFlag(KXAreaDecorationPart::Corners))
        into.setCornersConfiguration(from.cornersConfiguration());
    return into;
}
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
    setDefaultAreaDecoration(merged(defaultAreaDecoration(), decoration, which));
}

void KXModelBaseSettings::resetFactoryDefaults(const KXAreaDecorationPart& which)
{
    setDefaultAreaDecoration(merged(defaultAreaDecoration(), factoryAreaDecoration(), which));
}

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
