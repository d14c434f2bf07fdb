#pragma once

#include "KXBorderConfig.h"
#include "KXRange.h"
#include "KXShadowConfig.h"

#include <QString>

// How an area is dressed: border, shadow and opacity (1.0 opaque).
class KXAreaDecoration
{
public:
    KXAreaDecoration() = default;
    KXAreaDecoration(const KXBorderConfig& border, const KXShadowConfig& shadow, double alpha)
        : myBorder(border), myShadow(shadow), myAlpha(alpha) {}

    KXBorderConfig borderConfig() const { return myBorder; }
    void setBorderConfig(const KXBorderConfig& border) { myBorder = border; }
    KXShadowConfig shadowConfig() const { return myShadow; }
    void setShadowConfig(const KXShadowConfig& shadow) { myShadow = shadow; }
    double alpha() const { return myAlpha; }
    void setAlpha(double alpha) { myAlpha = alpha; }
    // For a QR-code area: the frames of its video that the code links;
    // invalid for the whole video.
    KXIntRange frameBounds() const { return myFrameBounds; }
    void setFrameBounds(const KXIntRange& bounds) { myFrameBounds = bounds; }

    // This decoration applied to an area that has the given one: where a
    // value is marked as differing between areas (border position 0, no
    // shadow distance, an invalid colour, shadow intensity -1) the area
    // keeps its own value.
    KXAreaDecoration appliedTo(const KXAreaDecoration& own) const;
    // No border, no shadow, opaque.
    bool isEmpty() const { return !myBorder.isEnabled() && !myShadow.enabled() && qFuzzyCompare(myAlpha, 1.0); }

    // One line, as the settings keep it; an unreadable text gives the
    // empty decoration.
    QString toString() const;
    static KXAreaDecoration fromString(const QString& text);

    bool operator==(const KXAreaDecoration& other) const
    {
        return myBorder == other.myBorder && myShadow == other.myShadow && qFuzzyCompare(myAlpha, other.myAlpha) &&
               myFrameBounds.isValid() == other.myFrameBounds.isValid() &&
               (!myFrameBounds.isValid() || myFrameBounds == other.myFrameBounds);
    }
    bool operator!=(const KXAreaDecoration& other) const { return !(*this == other); }

private:
    QString plainString() const;

    KXBorderConfig myBorder;
    KXShadowConfig myShadow;
    double myAlpha = 1.0;
    KXIntRange myFrameBounds;
};

inline KXAreaDecoration KXAreaDecoration::appliedTo(const KXAreaDecoration& own) const
{
    KXAreaDecoration result = *this;
    KXBorderConfig border = myBorder;
    if (border.borderPosition() == KXBorderPositionMixed)
        border.setBorderPosition(own.myBorder.borderPosition());
    if (!border.color().isValid())
        border.setColor(own.myBorder.color());
    KXShadowConfig shadow = myShadow;
    if (!shadow.distance())
        shadow.setDistance(own.myShadow.distance());
    if (shadow.intensityInPercent() == -1)
        shadow.setIntensityInPercent(own.myShadow.intensityInPercent());
    result.myBorder = border;
    result.myShadow = shadow;
    // The linked frames belong to the area's video, not to its dress.
    result.myFrameBounds = own.myFrameBounds;
    return result;
}
