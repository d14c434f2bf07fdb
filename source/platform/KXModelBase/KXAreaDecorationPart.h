#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// Parts of an area's decoration as flags: 1 border, 2 shadow,
// 4 transparency, 8 spot colour, 16 corners; 63 stands for all of them.
class KXAreaDecorationPart
{
public:
    enum Part { Border = 1, Shadow = 2, Transparency = 4, SpotColor = 8, Corners = 16, All = 63 };
    // The area abilities that allow each part: a border and shaped corners
    // need an outline, a shadow something to cast it, transparency a
    // content that may be seen through.
    enum Ability { MayHaveOutline = 0x100, MayCastShadow = 0x200, MayBeTransparent = 0x400 };

    KXAreaDecorationPart() = default;
    KXAreaDecorationPart(int flags) : myFlags(flags) {}
    // The parts that areas with these abilities may carry.
    static KXAreaDecorationPart fromAbilities(int abilities)
    {
        return KXAreaDecorationPart(((abilities & MayHaveOutline) ? Border | Corners : 0) |
                                    ((abilities & MayCastShadow) ? Shadow : 0) |
                                    ((abilities & MayBeTransparent) ? Transparency : 0));
    }

    int value() const { return myFlags; }
    bool intersects(const KXAreaDecorationPart& other) const { return (myFlags & other.myFlags) != 0; }
    bool testFlag(Part part) const { return (myFlags & part) != 0; }
    // The name of the part in log lines and section names; flags joined
    // by ", " for several parts, "unknown" for a bit without a name.
    QString encode() const;
    bool operator==(const KXAreaDecorationPart& other) const { return myFlags == other.myFlags; }
    bool operator!=(const KXAreaDecorationPart& other) const { return myFlags != other.myFlags; }
    bool operator<(const KXAreaDecorationPart& other) const { return myFlags < other.myFlags; }

private:
    int myFlags = 0;
};
Q_DECLARE_METATYPE(KXAreaDecorationPart)

inline QString KXAreaDecorationPart::encode() const
{
    QStringList names;
    for (int bit = 1; bit <= myFlags && bit > 0; bit <<= 1) {
        if (!(myFlags & bit))
            continue;
        switch (bit) {
        case Border:
            names << QStringLiteral("border");
            break;
        case Shadow:
            names << QStringLiteral("shadow");
            break;
        case Transparency:
            names << QStringLiteral("transparency");
            break;
        case SpotColor:
            names << QStringLiteral("spotColor");
            break;
        case Corners:
            names << QStringLiteral("corners");
            break;
        default:
            names << QStringLiteral("unknown");
            break;
        }
    }
    return names.join(QStringLiteral(", "));
}
