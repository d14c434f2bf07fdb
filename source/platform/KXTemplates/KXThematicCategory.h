#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>

// A category templates are sorted under: an internal name that identifies
// it and the name shown. The fixed categories below are not categories of
// any template but choices of the panes (all, favourites, recycle bin, the
// colours of backgrounds, fits-to-style, the user's layouts); their
// internal names start with '#'. Spot-colour categories (templates may be sorted under them) start with
// "spotcolor-" followed by the colour's name.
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
    // One of the fixed categories above (also the colours of backgrounds).
    bool isFixed() const { return myInternalName.startsWith(QLatin1Char('#')); }
    bool operator==(const KXThematicCategory& other) const { return myInternalName == other.myInternalName; }
    bool operator!=(const KXThematicCategory& other) const { return !(*this == other); }

    static KXThematicCategory categoryAll();
    static KXThematicCategory favourites();
    static KXThematicCategory recycleBin();
    static KXThematicCategory emboss();
    static KXThematicCategory multiColor();
    static KXThematicCategory flatColor();
    static KXThematicCategory fitsToStyleV2Category();
    // Design elements made for the spot colour the product is printed with.
    static KXThematicCategory fitsToSpotColor();
    static KXThematicCategory userLayouts();
    // The category of a spot colour by its name ("gold", "silver", ...).
    static KXThematicCategory fromSpotColorName(const QString& colorName);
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
