#pragma once

#include "KXAngle.h"
#include "KXDistance.h"

#include <QPointF>
#include <QSizeF>
#include <QtMath>

#include <cmath>

// A drop shadow behind an area. A cleared distance, blur or overhang and
// the intensity -1 stand for "the selected areas differ".
class KXShadowConfig
{
public:
    bool enabled() const { return myEnabled; }
    void setEnabled(bool enabled) { myEnabled = enabled; }
    KXDistance distance() const { return myDistance; }
    void setDistance(const KXDistance& distance) { myDistance = distance; }
    KXDistance blur() const { return myBlur; }
    void setBlur(const KXDistance& blur) { myBlur = blur; }
    // How far the shadow reaches beyond the area on every side.
    KXDistance overhang() const { return myOverhang; }
    void setOverhang(const KXDistance& overhang) { myOverhang = overhang; }
    int intensityInPercent() const { return myIntensity; }
    void setIntensityInPercent(int intensity) { myIntensity = intensity; }
    // The direction in which the shadow falls, clockwise from the right.
    KXAngle angle() const { return myAngle; }
    void setAngle(const KXAngle& angle) { myAngle = angle; }

    // Where the shadow lies relative to its area: the distance (in
    // millimetres times unitsPerMM) in the direction the shadow falls, as
    // the canvas draws it (135 degrees casts it down and to the right).
    QPointF calcOffset(double unitsPerMM) const
    {
        const double length = myDistance.isValid() ? myDistance.value(KXDistanceUnit::Shown) * unitsPerMM : 0.0;
        const double radians = qDegreesToRadians(double(myAngle.degrees()));
        return QPointF(-std::cos(radians) * length, std::sin(radians) * length);
    }
    // How much larger than its area the shadow is, in page units: the
    // overhang on every side and the soft edge of half the blur on every side.
    QSizeF extraOverhangSize() const
    {
        const double overhang = myOverhang.isValid() ? myOverhang.value() : 0.0;
        const double blur = myBlur.isValid() ? myBlur.value() : 0.0;
        return QSizeF(2 * overhang + blur, 2 * overhang + blur);
    }
    static KXDistanceRange acceptableDistanceRange() { return {KXDistance(0), KXDistance(200)}; }
    static KXDistanceRange acceptableBlurRange() { return {KXDistance(0), KXDistance(100)}; }
    static KXDistanceRange acceptableOverhangRange() { return {KXDistance(0), KXDistance(100)}; }

    bool operator==(const KXShadowConfig& other) const
    {
        return myEnabled == other.myEnabled && myDistance == other.myDistance && myBlur == other.myBlur &&
               myOverhang == other.myOverhang && myIntensity == other.myIntensity && myAngle == other.myAngle;
    }
    bool operator!=(const KXShadowConfig& other) const { return !(*this == other); }

private:
    bool myEnabled = false;
    KXDistance myDistance = KXDistance(20);
    KXDistance myBlur = KXDistance(20);
    KXDistance myOverhang = KXDistance(0);
    int myIntensity = 50;
    KXAngle myAngle = KXAngle(135);
};
