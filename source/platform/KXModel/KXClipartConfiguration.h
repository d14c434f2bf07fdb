#pragma once

#include "KXColorReplacementInstructions.h"

#include <QImage>

// How a clipart is adjusted on its page: which of its own colours are
// replaced by which colours, whether it prints in the product's spot
// colour, and whether it is mirrored (KXMirrorRule bits: 1 horizontally,
// 2 vertically).
class KXClipartConfiguration
{
public:
    KXColorReplacementInstructions colorReplacements() const { return myReplacements; }
    void setReplacementColor(unsigned source, const QColor& color) { myReplacements.insert(source, color); }
    bool spotColorEnabled() const { return mySpotColor; }
    void setSpotColorEnabled(bool enabled) { mySpotColor = enabled; }
    int mirrorRule() const { return myMirror; }
    void toggleMirrorRule(int rule) { myMirror ^= rule; }
    void reset() { *this = KXClipartConfiguration(); }
    // Colours or mirroring differ from the clipart as it was designed.
    bool containsChanges() const
    {
        for (auto it = myReplacements.cbegin(); it != myReplacements.cend(); ++it) {
            if (it.value().rgba() != it.key())
                return true;
        }
        return myMirror != 0;
    }

    // The picture of the clipart as configured: replaced colours (the
    // pixels of a source colour, whatever their alpha) and mirroring.
    QImage appliedTo(const QImage& image) const;

    bool operator==(const KXClipartConfiguration& other) const
    {
        return myReplacements == other.myReplacements && mySpotColor == other.mySpotColor && myMirror == other.myMirror;
    }
    bool operator!=(const KXClipartConfiguration& other) const { return !(*this == other); }

private:
    KXColorReplacementInstructions myReplacements;
    bool mySpotColor = false;
    int myMirror = 0;
};
