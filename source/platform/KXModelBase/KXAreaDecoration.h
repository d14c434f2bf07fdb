#pragma once

#include "KXAreaDecorationPart.h"
#include "KXBorderConfig.h"
#include "KXCornersConfiguration.h"
#include "KXRange.h"
#include "KXShadowConfig.h"

#include <QMetaType>
#include <QString>

// How an area is dressed: border, shadow, opacity (1.0 opaque) and the
// shape of its corners.
class KXAreaDecoration
{
public:
    KXAreaDecoration() = default;
    // `flag` is kept for the decoration's callers and has no meaning here.
    KXAreaDecoration(const KXBorderConfig& border, const KXShadowConfig& shadow, double alpha, bool flag = false,
                     const KXCornersConfiguration& corners = KXCornersConfiguration())
        : myBorder(border), myShadow(shadow), myAlpha(alpha), myFlag(flag), myCorners(corners) {}

    KXBorderConfig borderConfig() const { return myBorder; }
    void setBorderConfig(const KXBorderConfig& border) { myBorder = border; }
    KXShadowConfig shadowConfig() const { return myShadow; }
    void setShadowConfig(const KXShadowConfig& shadow) { myShadow = shadow; }
    double alpha() const { return myAlpha; }
    void setAlpha(double alpha) { myAlpha = alpha; }
    bool flag() const { return myFlag; }
    KXCornersConfiguration cornersConfiguration() const { return myCorners; }
    void setCornersConfiguration(const KXCornersConfiguration& corners) { myCorners = corners; }
    // For a QR-code area: the frames of its video that the code links;
    // invalid for the whole video.
    KXIntRange frameBounds() const { return myFrameBounds; }
    void setFrameBounds(const KXIntRange& bounds) { myFrameBounds = bounds; }

    // This decoration applied to an area that has the given one: where a
    // value is marked as differing between areas (border position 0, a
    // cleared distance, an invalid colour, shadow intensity -1, corner
    // shape 0) the area keeps its own value.
    KXAreaDecoration appliedTo(const KXAreaDecoration& own) const;
    // Only the flagged parts applied by the same rule; the other parts stay
    // as in `own`.
    KXAreaDecoration appliedTo(const KXAreaDecoration& own, const KXAreaDecorationPart& parts) const;
    // No border, no shadow, opaque, square corners.
    bool isEmpty() const
    {
        return !myBorder.isEnabled() && !myShadow.enabled() && qFuzzyCompare(myAlpha, 1.0) && !myCorners.isEnabled();
    }

    // One line, as the settings keep it; an unreadable text gives the
    // empty decoration.
    QString toString() const;
    static KXAreaDecoration fromString(const QString& text);

    bool operator==(const KXAreaDecoration& other) const
    {
        return myBorder == other.myBorder && myShadow == other.myShadow && qFuzzyCompare(myAlpha, other.myAlpha) &&
               myCorners == other.myCorners && myFrameBounds.isValid() == other.myFrameBounds.isValid() &&
               (!myFrameBounds.isValid() || myFrameBounds == other.myFrameBounds);
    }
    bool operator!=(const KXAreaDecoration& other) const { return !(*this == other); }

private:
    QString plainString() const;

    KXBorderConfig myBorder;
    KXShadowConfig myShadow;
    double myAlpha = 1.0;
    bool myFlag = false;
    KXCornersConfiguration myCorners;
    KXIntRange myFrameBounds;
};
Q_DECLARE_METATYPE(KXAreaDecoration)

inline KXAreaDecoration KXAreaDecoration::appliedTo(const KXAreaDecoration& own) const
{
    KXAreaDecoration result = *this;
    KXBorderConfig border = myBorder;
    if (border.borderPosition() == KXBorderPositionMixed)
        border.setBorderPosition(own.myBorder.borderPosition());
    if (!border.color().isValid())
        border.setColor(own.myBorder.color());
    if (!border.nominalWidth().isValid())
        border.setWidth(own.myBorder.nominalWidth());
    if (!border.gap().isValid())
        border.setGap(own.myBorder.gap());
    KXShadowConfig shadow = myShadow;
    if (!shadow.distance().isValid())
        shadow.setDistance(own.myShadow.distance());
    if (!shadow.blur().isValid())
        shadow.setBlur(own.myShadow.blur());
    if (!shadow.overhang().isValid())
        shadow.setOverhang(own.myShadow.overhang());
    if (shadow.intensityInPercent() == -1)
        shadow.setIntensityInPercent(own.myShadow.intensityInPercent());
    result.myBorder = border;
    result.myShadow = shadow;
    result.myCorners = myCorners.appliedTo(own.myCorners);
    // The linked frames belong to the area's video, not to its dress.
    result.myFrameBounds = own.myFrameBounds;
    return result;
}

inline KXAreaDecoration KXAreaDecoration::appliedTo(const KXAreaDecoration& own, const KXAreaDecorationPart& parts) const
{
    const KXAreaDecoration applied = appliedTo(own);
    KXAreaDecoration result = own;
    if (parts.testFlag(KXAreaDecorationPart::Border))
        result.myBorder = applied.myBorder;
    if (parts.testFlag(KXAreaDecorationPart::Shadow))
        result.myShadow = applied.myShadow;
    if (parts.testFlag(KXAreaDecorationPart::Transparency))
        result.myAlpha = applied.myAlpha;
    if (parts.testFlag(KXAreaDecorationPart::Corners))
        result.myCorners = applied.myCorners;
    return result;
}
