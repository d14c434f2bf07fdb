#include "KXThematicCategory.h"

namespace {
// A plain literal: callers may build categories while other libraries'
// globals are still being made.
const QLatin1String SPOT_COLOR_PREFIX("spotcolor-");
}

bool KXThematicCategory::isRecycleBin() const
{
    return *this == recycleBin();
}

bool KXThematicCategory::isSpotColorCategory() const
{
    return myInternalName.startsWith(SPOT_COLOR_PREFIX);
}

KXThematicCategory KXThematicCategory::categoryAll()
{
    return KXThematicCategory(QStringLiteral("#all"), QStringLiteral("Alle"));
}

KXThematicCategory KXThematicCategory::favourites()
{
    return KXThematicCategory(QStringLiteral("#favourites"), QStringLiteral("Favoriten"));
}

KXThematicCategory KXThematicCategory::recycleBin()
{
    return KXThematicCategory(QStringLiteral("#recyclebin"), QStringLiteral("Papierkorb"));
}

KXThematicCategory KXThematicCategory::emboss()
{
    return fromSpotColorName(QStringLiteral("emboss"));
}

KXThematicCategory KXThematicCategory::multiColor()
{
    return KXThematicCategory(QStringLiteral("#multicolor"), QStringLiteral("Mehrfarbig"));
}

KXThematicCategory KXThematicCategory::flatColor()
{
    return KXThematicCategory(QStringLiteral("#flatcolor"), QStringLiteral("Einfarbig"));
}

KXThematicCategory KXThematicCategory::fitsToStyleV2Category()
{
    return KXThematicCategory(QStringLiteral("#fitstostyle"), QStringLiteral("Passend zum Design"));
}

KXThematicCategory KXThematicCategory::fitsToSpotColor()
{
    return KXThematicCategory(QStringLiteral("fitsToSpotColor"), QStringLiteral("Passt zur Veredelung"));
}

KXThematicCategory KXThematicCategory::userLayouts()
{
    return KXThematicCategory(QStringLiteral("#userlayouts"), QStringLiteral("Eigene Layouts"));
}

KXThematicCategory KXThematicCategory::fromSpotColorName(const QString& colorName)
{
    static const QHash<QString, QString> visible = {
        {QStringLiteral("emboss"), QStringLiteral("Prägung")},    {QStringLiteral("gold"), QStringLiteral("Gold")},
        {QStringLiteral("silver"), QStringLiteral("Silber")},     {QStringLiteral("rosegold"), QStringLiteral("Roségold")},
        {QStringLiteral("silverink"), QStringLiteral("Silberdruck")},
    };
    return KXThematicCategory(QString(SPOT_COLOR_PREFIX) + colorName, visible.value(colorName, colorName));
}

KXThematicCategory KXThematicCategory::frames()
{
    return KXThematicCategory(QStringLiteral("#frames"), QStringLiteral("Rahmen"));
}

KXThematicCategory KXThematicCategory::passpartouts()
{
    return KXThematicCategory(QStringLiteral("#passpartouts"), QStringLiteral("Passepartouts"));
}

KXThematicCategory KXThematicCategory::linnenCapable()
{
    return KXThematicCategory(QStringLiteral("#linnencapable"), QStringLiteral("Für Leinen geeignet"));
}
