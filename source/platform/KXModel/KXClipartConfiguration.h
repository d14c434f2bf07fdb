#pragma once

#include <QColor>
#include <QMap>

// How a clipart is adjusted on its page: which of its own colours (by
// index) are replaced by which colours, whether it prints in the product's
// spot colour, and whether it is mirrored (KXMirrorRule bits: 1
// horizontally, 2 vertically).
class KXClipartConfiguration
{
public:
    QMap<unsigned, QColor> colorReplacements() const { return myReplacements; }
    void setReplacementColor(unsigned index, const QColor& color) { myReplacements.insert(index, color); }
    bool spotColorEnabled() const { return mySpotColor; }
    void setSpotColorEnabled(bool enabled) { mySpotColor = enabled; }
    int mirrorRule() const { return myMirror; }
    void toggleMirrorRule(int rule) { myMirror ^= rule; }
    void reset() { *this = KXClipartConfiguration(); }
    // Colours or mirroring differ from the clipart as it was designed.
    bool containsChanges() const { return !myReplacements.isEmpty() || myMirror != 0; }

    bool operator==(const KXClipartConfiguration& other) const
    {
        return myReplacements == other.myReplacements && mySpotColor == other.mySpotColor && myMirror == other.myMirror;
    }
    bool operator!=(const KXClipartConfiguration& other) const { return !(*this == other); }

private:
    QMap<unsigned, QColor> myReplacements;
    bool mySpotColor = false;
    int myMirror = 0;
};
