#pragma once

#include <QColor>
#include <QHash>
#include <QMetaType>
#include <QString>

class KXSpotColor;

// A category templates are sorted under: an internal name that identifies
// it and the name shown. The fixed categories below are not categories of
// any template but choices of the panes (all, favourites, recycle bin, the
// colours of backgrounds, fits-to-style, the user's layouts); their
// internal names start with '#'. Spot-colour categories (templates may be sorted under them) start with
// "spotcolor-" followed by the colour's name. The colours of backgrounds
// are named "color." followed by the colour ("color.red", "color.#f0e68c").
class KXThematicCategory
{
public:
    KXThematicCategory() = default;
    KXThematicCategory(const QString& internalName, const QString& visibleName)
        : myInternalName(internalName), myVisibleName(visibleName.isEmpty() ? internalName : visibleName)
    {
    }

    QString internalName() const { return myInternalName; }
    QString visibleName() const { return myVisibleName; }
    bool isEmpty() const { return myInternalName.isEmpty(); }
    bool isRecycleBin() const;
    bool isSpotColorCategory() const;
    // Frames and passe-partouts: the kinds of masks, chosen apart from themes.
    bool isPrimaryCategory() const;
    // The user's own cliparts, mask frames, masks and layouts.
    bool isUserCategory() const;
    // The colour a colour category stands for; invalid for any other.
    QColor color() const;
    // Order of lists shown to the user: by visible name, case and accents
    // as the locale sorts them; equal names by internal name.
    static bool compareAlphabetically(const KXThematicCategory& first, const KXThematicCategory& second);
    // One of the fixed categories above (also the colours of backgrounds).
    bool isFixed() const { return myInternalName.startsWith(QLatin1Char('#')); }
    bool operator==(const KXThematicCategory& other) const { return myInternalName == other.myInternalName; }
    bool operator!=(const KXThematicCategory& other) const { return !(*this == other); }

    static KXThematicCategory categoryAll();
    static KXThematicCategory favourites();
    static KXThematicCategory recycleBin();
    static KXThematicCategory emboss();
    // The finishing categories besides emboss.
    static KXThematicCategory silver();
    static KXThematicCategory gold();
    static KXThematicCategory roseGold();
    static KXThematicCategory silverInk();
    static KXThematicCategory multiColor();
    static KXThematicCategory flatColor();
    // The key of a template group's title-page example.
    static KXThematicCategory category0();
    static KXThematicCategory fitsToStyleV2Category();
    static KXThematicCategory userLayouts();
    static KXThematicCategory userCliparts();
    static KXThematicCategory userMaskFrames();
    static KXThematicCategory userMask();
    // While the book assistant runs: the styles that suit its chosen
    // finishing; filters pair it with the inverted pseudo category.
    static KXThematicCategory fitsToSpotColor();
    static KXThematicCategory pseudoCategoryInverted();
    // The category of a spot colour by its name ("gold", "silver", ...).
    static KXThematicCategory fromSpotColorName(const QString& colorName);
    // An empty category for no spot colour.
    static KXThematicCategory fromSpotColor(const KXSpotColor& spotColor);
    // Decorations: the primary categories of masks, and the restriction of
    // decorations that can be printed on linen.
    static KXThematicCategory frames();
    static KXThematicCategory passpartouts();
    static KXThematicCategory linnenCapable();

private:
    QString myInternalName;
    QString myVisibleName;
};

inline uint qHash(const KXThematicCategory& category, uint seed = 0)
{
    return qHash(category.internalName(), seed);
}

Q_DECLARE_METATYPE(KXThematicCategory)
