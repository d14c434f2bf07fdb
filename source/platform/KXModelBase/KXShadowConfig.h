#pragma once

#include <optional>

// A drop shadow behind an area; distance and blur in tenths of a millimetre.
class KXShadowConfig
{
public:
    bool enabled() const { return myEnabled; }
    void setEnabled(bool enabled) { myEnabled = enabled; }
    // No distance means that the selected areas differ.
    std::optional<int> distance() const { return myDistance; }
    void setDistance(std::optional<int> distance) { myDistance = distance; }
    void clearDistance() { myDistance.reset(); }
    int blur() const { return myBlur; }
    void setBlur(int blur) { myBlur = blur; }
    // -1 means that the selected areas differ.
    int intensityInPercent() const { return myIntensity; }
    void setIntensityInPercent(int intensity) { myIntensity = intensity; }
    int angle() const { return myAngle; }
    void setAngle(int angle) { myAngle = angle; }

    bool operator==(const KXShadowConfig& other) const
    {
        return myEnabled == other.myEnabled && myDistance == other.myDistance && myBlur == other.myBlur &&
               myIntensity == other.myIntensity && myAngle == other.myAngle;
    }
    bool operator!=(const KXShadowConfig& other) const { return !(*this == other); }

private:
    bool myEnabled = false;
    std::optional<int> myDistance = 20;
    int myBlur = 20;
    int myIntensity = 50;
    int myAngle = 135;
};
