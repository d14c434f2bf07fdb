/*
 * Builds the predefined categories anew on each call and answers questions about a category from
 * its internal name. Equality and hash use that name alone, so a fresh object matches one made
 * earlier even if the visible names differ. The tests below either compare with such a fresh
 * object or look at the name's prefix. Visible names serve display and sorting.
 */
#include "KXThematicCategory.h"

#include "KXSpotColor.h"

namespace {
// A plain literal: callers may build categories while other libraries'
// globals are still being made.
const QLatin1String SPOT_COLOR_PREFIX("spotcolor-");
const QLatin1String COLOR_PREFIX("color.");
}

bool KXThematicCategory::isRecycleBin() const
{
    return *this == recycleBin();
}

bool KXThematicCategory::isSpotColorCategory() const
{
    // The prefix alone decides, so a colour name that the table in fromSpotColorName() lacks still
    // counts.
    return myInternalName.startsWith(SPOT_COLOR_PREFIX);
}

bool KXThematicCategory::isPrimaryCategory() const
{
    return *this == frames() || *this == passpartouts();
}

bool KXThematicCategory::isUserCategory() const
{
    return *this == userCliparts() || *this == userMaskFrames() || *this == userMask() || *this == userLayouts();
}

QColor KXThematicCategory::color() const
{
    if (!myInternalName.startsWith(COLOR_PREFIX))
        return QColor();
    // The rest of the name goes to QColor as it is: "color.#f0e68c" is parsed as "#f0e68c",
    // "color.red" as "red". A rest that QColor cannot parse gives an invalid colour, the same
    // answer as a missing prefix.
    return QColor(myInternalName.mid(COLOR_PREFIX.size()));
}

bool KXThematicCategory::compareAlphabetically(const KXThematicCategory& first, const KXThematicCategory& second)
{
    // Lower-casing first makes "Gold" and "gold" a tie. The internal name then settles it, so that
    // different categories shown alike keep a definite order in a sorted list; a category compared
    // with itself gives false, as sorting requires.
    const int byName = QString::localeAwareCompare(first.myVisibleName.toLower(), second.myVisibleName.toLower());
    if (byName != 0)
        return byName < 0;
    return first.myInternalName < second.myInternalName;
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

// Emboss and the four finishings after it are built from a colour name, so this one is
// "spotcolor-emboss". isSpotColorCategory() therefore holds for them, while isFixed() does not, as
// the name has no "#".
KXThematicCategory KXThematicCategory::emboss()
{
    return fromSpotColorName(QStringLiteral("emboss"));
}

KXThematicCategory KXThematicCategory::silver()
{
    return fromSpotColorName(QStringLiteral("silver"));
}

KXThematicCategory KXThematicCategory::gold()
{
    return fromSpotColorName(QStringLiteral("gold"));
}

KXThematicCategory KXThematicCategory::roseGold()
{
    return fromSpotColorName(QStringLiteral("rosegold"));
}

KXThematicCategory KXThematicCategory::silverInk()
{
    return fromSpotColorName(QStringLiteral("silverink"));
}

KXThematicCategory KXThematicCategory::multiColor()
{
    return KXThematicCategory(QStringLiteral("#multicolor"), QStringLiteral("Mehrfarbig"));
}

KXThematicCategory KXThematicCategory::flatColor()
{
    return KXThematicCategory(QStringLiteral("#flatcolor"), QStringLiteral("Einfarbig"));
}

KXThematicCategory KXThematicCategory::category0()
{
    return KXThematicCategory(QStringLiteral("#category0"), QStringLiteral("Titelblatt"));
}

KXThematicCategory KXThematicCategory::fitsToStyleV2Category()
{
    return KXThematicCategory(QStringLiteral("#fitstostyle"), QStringLiteral("Passend zum Design"));
}

// isUserCategory() lists this category and the three after it one by one; a further category for
// the user's own things has to be added there too.
KXThematicCategory KXThematicCategory::userLayouts()
{
    return KXThematicCategory(QStringLiteral("#userlayouts"), QStringLiteral("Eigene Layouts"));
}

KXThematicCategory KXThematicCategory::userCliparts()
{
    return KXThematicCategory(QStringLiteral("#usercliparts"), QStringLiteral("Eigene Cliparts"));
}

KXThematicCategory KXThematicCategory::userMaskFrames()
{
    return KXThematicCategory(QStringLiteral("#usermaskframes"), QStringLiteral("Eigene Maskenrahmen"));
}

KXThematicCategory KXThematicCategory::userMask()
{
    return KXThematicCategory(QStringLiteral("#usermasks"), QStringLiteral("Eigene Masken"));
}

// Its internal name does not start with "#", so isFixed() answers false for it.
KXThematicCategory KXThematicCategory::fitsToSpotColor()
{
    // The panes' registry moves the design-style box to it by this name.
    return KXThematicCategory(QStringLiteral("fitsToSpotColor"), QStringLiteral("Passt zur Veredelung"));
}

KXThematicCategory KXThematicCategory::pseudoCategoryInverted()
{
    return KXThematicCategory(QStringLiteral("#inverted"), QStringLiteral("Umgekehrt"));
}

KXThematicCategory KXThematicCategory::fromSpotColor(const KXSpotColor& spotColor)
{
    // Without the check an invalid colour's name would still get the prefix, and the result would
    // pass for a spot-colour category instead of being empty.
    return spotColor.isValid() ? fromSpotColorName(spotColor.name()) : KXThematicCategory();
}

KXThematicCategory KXThematicCategory::fromSpotColorName(const QString& colorName)
{
    // Built once, on the first call. A name not in the table is shown as it stands: "copper" gives
    // "spotcolor-copper" with the visible name "copper". An empty name gives "spotcolor-" for
    // both, because the constructor puts the internal name in place of an empty visible one.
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

// isPrimaryCategory() leaves this one out: it narrows the choice of decorations and is not a kind
// of mask like the two before it.
KXThematicCategory KXThematicCategory::linnenCapable()
{
    return KXThematicCategory(QStringLiteral("#linnencapable"), QStringLiteral("Für Leinen geeignet"));
}
