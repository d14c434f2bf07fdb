#pragma once

#include <QString>

// The conditions of a search for similar photos, as the general settings
// keep them: "%1,%2,%3" with the similarity flag and the same-occasion flag
// (1 or 0) and the similarity slider's value (0 "almost equal" to 18
// "fairly similar").
class KXFilterSettings
{
public:
    static constexpr int SLIDER_MINIMUM = 0;
    static constexpr int SLIDER_MAXIMUM = 18;
    static constexpr int DEFAULT_SLIDER = 8;

    // Both conditions, the slider in its middle.
    KXFilterSettings() = default;
    KXFilterSettings(bool similarity, bool sameOccasion, int slider);

    // A flag is on only as "1" (a missing one is off); a slider value that
    // is missing or no number counts as 0, one outside the slider's range
    // as its nearest end.
    static KXFilterSettings fromString(const QString& text);
    QString toString() const;

    bool similarity() const { return mySimilarity; }
    bool sameOccasion() const { return mySameOccasion; }
    int slider() const { return mySlider; }

    // The tester's allowed distance and coarseness for a slider value.
    static double thresholdFor(int slider);
    static int testerLevelFor(int slider);

    bool operator==(const KXFilterSettings& other) const;

private:
    bool mySimilarity = true;
    bool mySameOccasion = true;
    int mySlider = DEFAULT_SLIDER;
};
