#pragma once

#include <QString>

// Whether a photo file can be shown, by the same rule the loader follows:
// what the loader draws is usable. A JPEG whose data end early or are
// corrupt is still drawn (the decoder fills in what is missing) but is
// damaged; the user should hear of it once. Other formats the loader
// either draws whole or not at all.
// JPEGs are decoded at an eighth of their size for this, which is quick;
// other formats are decoded (within the pixel bound) as the loader would.
class KXImageFileCheck
{
public:
    enum Verdict
    {
        Sound,
        Damaged,
        // More pixels than the loader holds at once.
        TooLarge,
        // Missing, empty, of no known format, or not decodable.
        Unreadable
    };

    static Verdict check(const QString& path);
    // Usable photos: sound or damaged.
    static bool isDrawn(Verdict verdict) { return verdict == Sound || verdict == Damaged; }
};
