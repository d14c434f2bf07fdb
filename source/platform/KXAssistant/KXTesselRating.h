#pragma once

#include <QString>

// Rates one photo with the photo-selection library (libtessel, reached only
// through its table of entries): the photo becomes a media item with its
// size, capture time, the user's own star rating and the measured
// aesthetics, and the library's media score (0..1) gives its stars.
// Every argument is checked here first, because the library ends the
// process on a value outside its limits.
class KXTesselRating
{
public:
    struct Facts
    {
        QString path;
        int width = 0;
        int height = 0;
        qint64 takenMs = 0;    // capture time, ms since 1970; 0 when unknown
        int userRating = 0;    // the user's stars from the file, 0 when none
        double aesthetics = 0.0;
    };

    // The library's score of the photo; 0 for a photo it cannot take.
    static double score(const Facts& facts);
    // One to five stars: the user's own rating when the file has one,
    // else the score in five equal steps.
    static int stars(const Facts& facts);
};
